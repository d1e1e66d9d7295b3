// The fighters' bodies show their moves the right way round: the player looks along -x and the
// enemies along +x, yet each one's blow reaches forward and each one falls onto his back.
#include <functional>

#include "content/fighters/EnemyFighter.h"
#include "content/fighters/EnemyPose.h"
#include "content/fighters/PlayerFighter.h"
#include "content/fighters/PlayerPose.h"
#include "engine/anim/Animator.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

struct Fighter {
    const char* who;
    float facing;       // +1 looks along +x
    const char* blow;   // an attack state whose blow the left fist throws
    std::function<void(eng::GameObject& model)> build;
};

const Fighter Fighters[] = {
    {"player", -1.0f, "Punch1",
     [](eng::GameObject& model) {
         const auto spec = content::defaultPlayerFighter();
         model.addComponent<eng::Animator>()->setController(content::buildPlayerAnimator(spec));
         model.addComponent<content::PlayerPose>()->setBody(content::buildPlayerBody(model, spec), spec);
     }},
    {"enemy", 1.0f, "Jab",
     [](eng::GameObject& model) {
         const auto spec = content::defaultEnemyFighters().front();
         model.addComponent<eng::Animator>()->setController(content::buildEnemyAnimator(spec));
         model.addComponent<content::EnemyPose>()->setBody(content::buildEnemyBody(model, spec), spec);
     }},
};

class FighterPoses : public TestWorld {
protected:
    eng::GameObject* model(const Fighter& f) {
        eng::GameObject* m = make("GFX");
        f.build(*m);
        frames(1);
        return m;
    }
    static eng::Transform& part(eng::GameObject& m, const char* path) {
        eng::Transform* t = m.transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t;
    }
};

TEST_F(FighterPoses, TheBlowReachesForward) {
    for (const Fighter& f : Fighters) {
        SCOPED_TRACE(f.who);
        eng::GameObject* m = model(f);
        const float guard = part(*m, "Body/FistL").localPosition().x * f.facing;
        m->getComponent<eng::Animator>()->play(f.blow);
        frames(10);  // just past the impact, while the blow stays out
        EXPECT_GT(part(*m, "Body/FistL").localPosition().x * f.facing, guard + 0.3f);
    }
}

TEST_F(FighterPoses, AKnockedDownFighterLiesOnHisBack) {
    for (const Fighter& f : Fighters) {
        SCOPED_TRACE(f.who);
        eng::GameObject* m = model(f);
        m->getComponent<eng::Animator>()->play("KnockDown_End");
        frames(2);
        const eng::Transform& body = part(*m, "Body");
        EXPECT_LT((body.localRotation() * eng::Vec3(0, 1, 0)).x * f.facing, -0.9f);  // the head lies behind him
        EXPECT_GT(body.localPosition().y, 0.1f);
    }
}

}  // namespace
