/*
 * Checks how JSON assets become objects: fields filled by name, "@" references resolved to
 * objects, and mistakes reported without losing the rest. The types at the top describe their
 * fields through fields(), and registration lets an asset name TestPanel as a component type. Each
 * test puts its JSON into the in-memory asset store, instantiates it or loads it as a scene, then
 * inspects the objects and the captured log.
 */
#include "EngineFixture.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

enum class Mode { Off, Buttons, Wheel };

// A plain record rather than a component, to cover lists of nested structures.
struct LevelRecord {
    int Level_Time = 0;
    std::vector<std::string> Objectives;
    static void fields(FieldSet<LevelRecord>& f) {
        f.field("Level_Time", &LevelRecord::Level_Time).field("Objectives", &LevelRecord::Objectives);
    }
};

struct PanelBase : Component {
    float fadeTime = 1.0f;
    static void fields(FieldSet<PanelBase>& f) { f.field("fadeTime", &PanelBase::fadeTime); }
};

// Holds one field of each kind the assets use. The defaults matter as well: tests expect to find
// them again where a value was refused.
struct TestPanel final : PanelBase {
    Ref<GameObject> closeBtn;
    Ref<Transform> formTransForm;
    std::vector<Ref<GameObject>> levelButtons;
    Mode mode = Mode::Off;
    Color tint;
    std::vector<LevelRecord> levels;
    std::string title;
    static void fields(FieldSet<TestPanel>& f) {
        // Brings in fadeTime from the base, which errors then report as TestPanel.fadeTime.
        f.inherit<PanelBase>()
            .field("closeBtn", &TestPanel::closeBtn)
            .field("formTransForm", &TestPanel::formTransForm)
            .field("levelButtons", &TestPanel::levelButtons)
            .field("mode", &TestPanel::mode)
            .field("tint", &TestPanel::tint)
            .field("levels", &TestPanel::levels)
            .field("title", &TestPanel::title);
    }
};
ENGINE_REGISTER_COMPONENT(TestPanel);

}  // namespace

// A specialisation has to live in the template's own namespace, so the unnamed namespace is closed
// around it. The names must follow the order of Mode: "Wheel" stands at index 2, the value of
// Mode::Wheel.
template <>
struct engine::EnumNames<Mode> {
    static constexpr bool defined = true;
    static constexpr std::array<const char*, 3> names{"Off", "Buttons", "Wheel"};
};

namespace {

class PrefabTest : public testing_support::EngineTest {
protected:
    void add(const std::string& path, const std::string& json) { AssetStore::current().addMemoryAsset(path, "json", json); }
};

// The component refers to objects that come later in the text, so references can be resolved only
// once the children exist. "@levelButtons0" gives a bare name for an object that sits under Grid,
// while "@Grid/levelButtons1" spells out the path; both must work, although Grid is inactive.
constexpr const char* kPanel = R"({
  "name": "TestPanel", "tag": "UI",
  "components": [{ "type": "TestPanel", "fadeTime": 0.5, "closeBtn": "@Form/closeBtn",
    "formTransForm": "@Form", "levelButtons": ["@levelButtons0", "@Grid/levelButtons1"],
    "mode": "Wheel", "tint": "#FF800080", "title": "免费领取",
    "levels": [{ "Level_Time": 90, "Objectives": ["a", "b"] }] }],
  "children": [
    { "name": "Form", "transform": { "position": [0, -20, 0], "scale": [2, 2, 2] },
      "children": [{ "name": "closeBtn" }] },
    { "name": "Grid", "active": false, "children": [{ "name": "levelButtons0" }, { "name": "levelButtons1" }] }
  ]
})";

TEST_F(PrefabTest, FieldsAndReferencesAreFilledFromTheAsset) {
    add("UI/TestPanel", kPanel);
    auto* root = instantiate("UI/TestPanel");
    ASSERT_NE(root, nullptr);
    // The message is evaluated only on failure, when the log has at least one line, so front() is
    // valid there.
    EXPECT_EQ(log.count(LogLevel::Error), 0u) << log.lines().front().text;
    auto* panel = root->getComponent<TestPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(root->tag(), "UI");
    EXPECT_FLOAT_EQ(panel->fadeTime, 0.5f);
    EXPECT_EQ(panel->closeBtn.get(), root->findPath("Form/closeBtn"));
    EXPECT_EQ(panel->formTransForm->localPosition(), (Vec3{0, -20, 0}));
    ASSERT_EQ(panel->levelButtons.size(), 2u);
    EXPECT_EQ(panel->levelButtons[1]->name(), "levelButtons1");
    // The button has no active key of its own; it is off because its parent Grid is.
    EXPECT_FALSE(panel->levelButtons[0]->activeInHierarchy());
    EXPECT_EQ(panel->mode, Mode::Wheel);
    // The second pair of #FF800080 is green: hex 80 is 128. Reading alpha first would give green
    // 00 and fail here.
    EXPECT_FLOAT_EQ(panel->tint.g, 128 / 255.0f);
    EXPECT_EQ(panel->title, "免费领取");
    ASSERT_EQ(panel->levels.size(), 1u);
    EXPECT_EQ(panel->levels[0].Level_Time, 90);
    EXPECT_EQ(panel->levels[0].Objectives.size(), 2u);
}

TEST_F(PrefabTest, InstancesAreIndependentAndKeepTheirLocalLayoutUnderAParent) {
    add("UI/TestPanel", kPanel);
    auto& canvas = GameObject::create("Canvas");
    canvas.transform().setLocalPosition({100, 0, 0});
    auto* a = instantiate("UI/TestPanel", &canvas);
    auto* b = instantiate("UI/TestPanel", &canvas);
    ASSERT_TRUE(a && b);
    // A reference resolves within its own instance, not to the first object of that name.
    EXPECT_NE(a->getComponent<TestPanel>()->closeBtn.get(), b->getComponent<TestPanel>()->closeBtn.get());
    EXPECT_EQ(a->findPath("Form")->transform().localPosition(), (Vec3{0, -20, 0}));
    // The canvas is at x 100 and Form keeps its local (0, -20, 0), so the world position is (100,
    // -20, 0).
    EXPECT_EQ(a->findPath("Form")->transform().position(), (Vec3{100, -20, 0}));
}

TEST_F(PrefabTest, ErrorsNameTheAssetAndPathAndTheRestStillLoads) {
    // Five mistakes in one asset, each expected in the log, beside a valid title and a child that
    // must still arrive.
    add("UI/Broken", R"({
      "name": "Broken",
      "components": [
        { "type": "NoSuchThing" },
        { "type": "TestPanel", "fadeTyme": 2, "fadeTime": "slow", "closeBtn": "@Missing", "title": "ok" }],
      "children": [{ "name": "Child", "colour": 1 }]
    })");
    auto* root = instantiate("UI/Broken");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "asset \"UI/Broken\", object \"Broken\": unknown component type \"NoSuchThing\""));
    EXPECT_TRUE(log.contains(LogLevel::Error, "unknown field \"TestPanel.fadeTyme\""));
    EXPECT_TRUE(log.contains(LogLevel::Error, "field \"TestPanel.fadeTime\" has a value of the wrong kind"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no object at \"@Missing\""));
    EXPECT_TRUE(log.contains(LogLevel::Error, "object \"Broken/Child\": unknown key \"colour\""));
    auto* panel = root->getComponent<TestPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->title, "ok");
    // A value of the wrong kind leaves the field at its default.
    EXPECT_FLOAT_EQ(panel->fadeTime, 1.0f);
    EXPECT_NE(root->findPath("Child"), nullptr);
}

TEST_F(PrefabTest, NumbersThatDoNotFitTheirFieldAreOfTheWrongKind) {
    // Each number would turn into something plausible if simply converted. 18446744073709551615 is
    // 2^64 - 1 and wraps to -1, 2147483648 is one above the largest 32-bit int, and 90.5 would be
    // cut to 90. 1e39 exceeds the float maximum of about 3.4e38. 4294967298 is 2^32 + 2, whose low
    // 32 bits are 2, a valid Mode.
    const struct {
        const char* fields;
        const char* wrongField;
    } cases[] = {
        {R"("levels": [{ "Level_Time": 18446744073709551615 }])", "TestPanel.levels.Level_Time"},
        {R"("levels": [{ "Level_Time": 2147483648 }])", "TestPanel.levels.Level_Time"},
        {R"("levels": [{ "Level_Time": 90.5 }])", "TestPanel.levels.Level_Time"},
        {R"("fadeTime": 1e39)", "TestPanel.fadeTime"},
        {R"("mode": 4294967298)", "TestPanel.mode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // Three cases expect the same message, so an error left from the case before would hide a
        // missing one.
        log.clear();
        // Every case reuses the path, so the new asset has to replace the earlier one.
        add("UI/Numbers", std::string(R"({ "name": "Numbers", "components": [{ "type": "TestPanel", )") + c.fields +
                              " }] }");
        auto* panel = instantiate("UI/Numbers")->getComponent<TestPanel>();
        EXPECT_TRUE(log.contains(LogLevel::Error,
                                 "field \"" + std::string(c.wrongField) + "\" has a value of the wrong kind"));
        EXPECT_FLOAT_EQ(panel->fadeTime, 1.0f);
        EXPECT_EQ(panel->mode, Mode::Off);
        // Holds whether the refused record is kept with its default or the list stays empty.
        for (const LevelRecord& level : panel->levels) EXPECT_EQ(level.Level_Time, 0);
    }
}

// An absent asset and an unreadable one both give null, and the log tells them apart.
TEST_F(PrefabTest, MissingOrMalformedAssetsGiveNothing) {
    EXPECT_EQ(instantiate("UI/Nowhere"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "Resources: no asset at \"UI/Nowhere\""));
    add("UI/NotJson", "{ nope");
    EXPECT_EQ(instantiate("UI/NotJson"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "asset \"UI/NotJson\" is not a JSON object"));
}

// The build list gives Start index 0. Manager refers to Button, another root listed after it, so
// references in a scene reach across roots.
TEST_F(PrefabTest, SceneAssetsListTheirRootsAndCrossReference) {
    add("scenes/build", R"({"scenes": ["Start"]})");
    add("scenes/Start", R"({"objects": [
        { "name": "Manager", "components": [{ "type": "TestPanel", "closeBtn": "@Button" }] },
        { "name": "Button" }]})");
    SceneManager::loadScene(0);
    // The scene change happens during a frame, not inside loadScene, so one must pass before the
    // checks.
    frames(1);
    EXPECT_EQ(SceneManager::activeScene().name(), "Start");
    auto* manager = GameObject::find("Manager");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getComponent<TestPanel>()->closeBtn.get(), GameObject::find("Button"));
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

}  // namespace
