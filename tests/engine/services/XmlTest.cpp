// The XML reader as the version check uses it: the text of the first child of the last child.
#include <gtest/gtest.h>

#include "engine/services/Xml.h"

namespace {

TEST(Xml, ReadsNestedText) {
    eng::XmlDocument doc;
    ASSERT_TRUE(doc.parse("<?xml version=\"1.0\"?>\n<!-- hosted copy -->\n<meta kind=\"list\">\n"
                          "  <version> 7 </version>\n  <notes>first<b>bold</b>last</notes>\n</meta>\n"));
    eng::XmlNode root = doc.lastChild();
    EXPECT_EQ(root.name(), "meta");
    EXPECT_EQ(root.attribute("kind"), "list");
    EXPECT_EQ(root.firstChild().innerText(), " 7 ");
    EXPECT_EQ(root.child("notes").innerText(), "firstboldlast");
    EXPECT_EQ(root.firstChild().nextSibling().name(), "notes");
    EXPECT_EQ(doc.firstChild().name(), "meta");  // declaration and comment are not children
}

TEST(Xml, BrokenOrEmptyDocumentsFail) {
    eng::XmlDocument doc;
    for (const char* text : {"", "plain text", "<a><b></a>", "<?xml version=\"1.0\"?>"}) {
        EXPECT_FALSE(doc.parse(text)) << text;
        EXPECT_FALSE(doc.error().empty()) << text;
        EXPECT_FALSE(doc.lastChild().firstChild().valid());
        EXPECT_EQ(doc.lastChild().firstChild().innerText(), "");
    }
}

}  // namespace
