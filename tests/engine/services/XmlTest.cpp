// The XML reader as the version check uses it: the text of the first child of the last child.
#include <gtest/gtest.h>

#include <string>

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

// Downloaded files may nest without end: the deepest allowed reads whole, anything deeper is
// refused like a broken file (and neither walks the stack down).
TEST(Xml, NestingIsCappedAndWalkedWithoutRecursion) {
    auto nested = [](size_t depth) {
        std::string text;
        for (size_t i = 0; i < depth; ++i) text += "<a>";
        text += "7";
        for (size_t i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    eng::XmlDocument doc;
    ASSERT_TRUE(doc.parse(nested(eng::XmlDocument::MaxDepth))) << doc.error();
    EXPECT_EQ(doc.lastChild().innerText(), "7");
    for (size_t depth : {eng::XmlDocument::MaxDepth + 1, size_t{100'000}}) {
        EXPECT_FALSE(doc.parse(nested(depth))) << depth;
        EXPECT_NE(doc.error().find("nested more than 256 deep"), std::string::npos) << doc.error();
        EXPECT_FALSE(doc.lastChild().valid());
    }
}

}  // namespace
