// The menu scenes' grants each name their cause in the ledger, and a grant a
// video paid for names that video, as the monkey's ledger check expects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../ui/PanelFixture.h"
#include "engine/core/SceneSystem.h"
#include "game/level/GameManager.h"
#include "game/progress/GrantLedger.h"
#include "game/progress/SaveData.h"
#include "game/progress/VX_SaveLoad.h"

namespace {

class MenuGrantCausesTest : public panel_test::PanelTest {
protected:
    void open(const char* scene) {
        engine().scenes().loadScene(scene);
        frames(2);
    }
};

struct Case {
    const char* name;
    std::function<void()> act;
    const char* what;   // a value the case must change
    const char* cause;  // the cause it must name
};

TEST_F(MenuGrantCausesTest, MenuGrantsNameTheirCause) {
    const Case cases[] = {
        {"the car list made on the first visit to the car selection",
         [this] { open("PlayerSelection"); }, "SavedGame.Cars.0",
         "VX_PlayerSelection.createCarList"},
        {"coins bought with a video",
         [this] {
             open("MainMenu");
             ASSERT_TRUE(tap("ShowStore"));
             ASSERT_TRUE(tap("CoinsPurchase500"));
             send("callMsg", "ok");
         },
         "SavedGame.Coins", "video buy watched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::SaveData::SetInstance(game::SaveData{});
        game::GameManager::Instance().Initialized = false;
        const std::size_t from = game::GrantLedger::Instance().entries().size();
        c.act();
        bool found = false;
        const auto& entries = game::GrantLedger::Instance().entries();
        for (std::size_t i = from; i < entries.size(); ++i) {
            const game::Grant& g = entries[i];
            EXPECT_NE(g.cause, "unattributed") << g.what << " " << g.before << " -> " << g.after;
            found = found || (g.what == c.what && g.cause.find(c.cause) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.what << " by " << c.cause;
    }
}

}  // namespace
