// The native ad views: drawing by creativeType, the icon placement, the
// click and close reports, pictures that fail or arrive too late, and the
// video cover's clip.
#include <gtest/gtest.h>

#include <map>

#include "HostFixture.h"
#include "TestPictures.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "engine/ui/WidgetPath.h"
#include "engine/video/VideoPlayer.h"
#include "game/host/ADCanvasIconInfo.h"
#include "game/host/ADCanvasInfo.h"

namespace {

using engine::GameObject;

// Answers every GET at the next poll from a table of bodies (a missing one
// is a 404), except addresses held back, which stay on their way.
class TableTransport final : public engine::HttpTransport {
public:
    std::map<std::string, std::string> bodies;
    // started keeps request order, so tests can check which pictures a view fetches and how often.
    std::vector<std::string> started, cancelled;
    std::string heldBack;

    void start(std::uint64_t id, const std::string& url, const engine::HttpLimits&) override {
        started.push_back(url);
        // A held address never enters pending_, so poll cannot answer it and the request stays
        // open until it is cancelled.
        if (url != heldBack) pending_.push_back({id, url});
        else held_[id] = url;
    }
    void cancel(std::uint64_t id) override {
        // erase returns 0 for an id that is not held, so cancelling an ordinary request leaves no
        // record.
        if (held_.erase(id)) cancelled.push_back("held");
    }
    std::vector<engine::HttpCompletion> poll() override {
        std::vector<engine::HttpCompletion> done;
        for (auto& [id, url] : pending_) {
            auto it = bodies.find(url);
            done.push_back({id, it != bodies.end() ? engine::HttpResult{.ok = true, .status = 200, .body = it->second}
                                                   : engine::HttpResult{.status = 404, .error = "HTTP status 404"}});
        }
        // Emptied here so that a request is answered once only.
        pending_.clear();
        return done;
    }

private:
    std::vector<std::pair<std::uint64_t, std::string>> pending_;
    std::map<std::uint64_t, std::string> held_;
};

const std::string kA = "http://ads.test/a.png", kB = "http://ads.test/b.png", kC = "http://ads.test/c.png";

// Builds a message with one ad, ad-1. extra is pasted in after the adList array and before the
// last brace, so it has to begin with a comma to keep the JSON valid. Empty urls give an empty
// list, while {""} gives a list with one empty address; the tests use both.
std::string adMessage(int creativeType, const std::vector<std::string>& urls, const std::string& extra = "") {
    std::string list;
    for (const auto& u : urls) list += (list.empty() ? "\"" : ",\"") + u + "\"";
    return R"({"code": 200, "adList": [{"adId": "ad-1", "title": "Big Truck", "source": "Acme", "clickBtnTxt": "Go",)"
           R"( "creativeType": )" + std::to_string(creativeType) + R"(, "imgUrlList": [)" + list + "]}]" + extra + "}";
}

class NativeAdViewTest : public host_test::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        auto owned = std::make_unique<TableTransport>();
        // The service takes ownership below, so this plain pointer is how tests still reach the
        // transport. It is valid only while the service keeps it.
        transport = owned.get();
        engine().service<engine::Http>().setTransport(std::move(owned));
        // All three addresses serve a picture 16 pixels wide; the video test recognises a poster
        // by that width.
        for (const auto* url : {&kA, &kB, &kC}) transport->bodies[*url] = host_test::pngBytes(16, 8);
        canvas = engine::instantiate("Prefabs/AdCanvas");
        // The views set themselves up when they start, which takes a frame; tests send their
        // messages after that.
        frames(1);
        full = canvas->getComponent<game::ADCanvasInfo>();
        icon = canvas->getComponent<game::ADCanvasIconInfo>();
        // Tests compare the whole list of calls, so anything sent during setup must not be in it.
        host->clearCalls();
    }
    // The true argument lets hidden widgets be found as well; active() could not report false
    // without it.
    GameObject* object(const std::string& name) { return engine::findWidget("AdCanvas/" + name, true); }
    bool active(const std::string& name) { return object(name)->activeSelf(); }
    const engine::Sprite* picture(const std::string& name) {
        return object(name)->getComponent<engine::Image>()->sprite.get();
    }
    std::string text(const std::string& name) { return object(name)->getComponent<engine::Text>()->text(); }
    // Emits the button's event directly, with no pointer or hit test, so even a widget inside a
    // closed ad can be clicked.
    void click(const std::string& name) { object(name)->getComponent<engine::Button>()->onClick.emit(); }

    TableTransport* transport = nullptr;
    GameObject* canvas = nullptr;
    game::ADCanvasInfo* full = nullptr;
    game::ADCanvasIconInfo* icon = nullptr;
};

TEST_F(NativeAdViewTest, EachCreativeTypeDrawsItsPicturesOrStops) {
    struct Case {
        int creativeType;
        std::vector<std::string> urls;
        const char* group;    // shown, or "" for none
        const char* picture;  // filled once fetched, or ""
        bool shown;
    };
    // Three outcomes are covered. Types 2, 3, 108 and 109 without a usable address stop: no root,
    // no group, no report. Type 7 without an address still shows its group, just with no picture.
    // Types 5 and 42 show and report the ad but open no picture group, even though an address was
    // sent.
    const Case cases[] = {
        {2, {kA}, "AdImageGroup", "AdImage", true},
        {104, {kA}, "AdImageGroup", "AdImage", true},
        {2, {}, "", "", false},
        {3, {""}, "", "", false},
        {5, {kA}, "", "", true},
        {6, {kA}, "AdVideoGroup", "Advideo", true},
        {109, {}, "", "", false},
        {7, {kA}, "AdSmallGroup", "AdSmallImage", true},
        {7, {}, "AdSmallGroup", "", true},
        {8, {kA, kB, kC}, "AdThreeGroup", "AdThreeImages2", true},
        {108, {}, "", "", false},
        {42, {kA}, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creativeType);
        host->clearCalls();
        transport->started.clear();
        // Hides the ad of the row before; otherwise its root could still be visible and a row that
        // expects no ad would fail.
        send("hideNavite", "");
        send("callNaviteData", adMessage(c.creativeType, c.urls));
        EXPECT_EQ(active("NativeAd"), c.shown);
        // An ad that is shown is reported exactly once, and one that stops is not reported at all.
        EXPECT_EQ(hostCalls(), c.shown ? std::vector<std::string>{"reportAdShow ad-1"} : std::vector<std::string>{});
        // A row with "" matches no name here, so all four groups must be hidden.
        for (const char* group : {"AdImageGroup", "AdSmallGroup", "AdThreeGroup", "AdVideoGroup"})
            EXPECT_EQ(active(group), std::string(group) == c.group) << group;
        // Gives the transport another poll, so that pictures requested by the message have
        // arrived.
        frames(1);
        if (*c.picture) {
            ASSERT_NE(picture(c.picture), nullptr);
            // Downloaded pictures have their pivot at 0, 0, unlike the Base64 pictures from the
            // host, which have it in the middle.
            EXPECT_EQ(picture(c.picture)->pivot(), (engine::Vec2{0, 0}));
        }
        if (c.shown) {
            EXPECT_EQ(text("AdTitle"), "Big Truck");
        }
    }
    // Three pictures: the group's own image and image i for address i.
    EXPECT_EQ(transport->started.size(), 0u);
    // The list is still empty at this point: it was cleared for the last row, and type 42 fetched
    // nothing. So the requests checked next all belong to this ad.
    send("callNaviteData", adMessage(8, {kA, kB, kC}));
    // kA is asked for twice, as both the group's own image and image 1 use it; equal addresses are
    // not merged into one request.
    EXPECT_EQ(transport->started, (std::vector<std::string>{kA, kA, kB, kC}));
}

TEST_F(NativeAdViewTest, ACodeOtherThan200ClearsTheAdButLeavesItsRootVisible) {
    send("callNaviteData", adMessage(2, {kA}));
    frames(1);
    ASSERT_NE(picture("AdImage"), nullptr);
    host->clearCalls();
    // The message has no adList, so the view has to clear itself on the code alone. Texts, picture
    // and group go, the root's active flag is not touched, and the host hears nothing.
    send("callNaviteData", R"({"code": 0})");
    EXPECT_TRUE(active("NativeAd"));
    EXPECT_EQ(text("AdTitle"), "");
    EXPECT_EQ(text("AdBtnText"), "");
    EXPECT_EQ(picture("AdImage"), nullptr);
    EXPECT_FALSE(active("AdImageGroup"));
    EXPECT_TRUE(hostCalls().empty());
}

TEST_F(NativeAdViewTest, ClicksReportTheShownAdAndTheCloseAreaFollowsTheConfig) {
    // Before any ad: logged, not reported.
    click("AdBtn");
    click("onNativeDownload");
    EXPECT_TRUE(hostCalls().empty());
    EXPECT_TRUE(log.contains("点击广告"));

    // Type 5 needs no address, which keeps pictures out of a test about clicks.
    send("callNaviteData", adMessage(5, {}, R"(, "config": {"closeBgBtn": true, "isTest": true, "closeBtnWidth": 80,)"
                                           R"( "closeBtnHeight": 50, "closePosX": -40, "closePosY": 30})"));
    auto* area = object("AdCloseBtn");
    EXPECT_EQ(area->getComponent<engine::RectTransform>()->sizeDelta(), (engine::Vec2{80, 50}));
    // The vertical offset changes sign, from 30 to -30, while the horizontal one is used as sent.
    EXPECT_EQ(area->getComponent<engine::RectTransform>()->anchoredPosition(), (engine::Vec2{-40, -30}));
    // With isTest the close area is painted in opaque cyan; without it, as in the second ad below,
    // its alpha is 0.
    EXPECT_EQ(area->getComponent<engine::Image>()->color, (engine::Color{0, 1, 1, 1}));
    host->clearCalls();
    click("AdCloseBtn");  // counts as an ad click and does not close
    click("AdTextGroup");  // isTextBtn is not set
    click("onNativeDownload");
    // Three clicks give two calls, because the text group is silent without isTextBtn. The ad is
    // still open, since the close area only counted as a click.
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"reportAdClick ad-1", "startDownload ad-1"}));
    EXPECT_TRUE(active("NativeAd"));

    host->clearCalls();
    // The icon does close the ad, whatever the config says about the area. The host method is
    // spelled reportAdclose, with a small c.
    click("AdCloseIcon");
    EXPECT_FALSE(active("NativeAd"));
    click("AdBtn");  // the identifier stays after a close
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"reportAdclose ad-1", "reportAdClick ad-1"}));

    // Each ad brings its own config: closeBgBtn is absent now, so the close area reports nothing
    // and the single click below comes from the text group.
    send("callNaviteData", adMessage(5, {}, R"(, "config": {"isTextBtn": true})"));
    EXPECT_EQ(area->getComponent<engine::Image>()->color.a, 0);
    host->clearCalls();
    click("AdCloseBtn");
    click("AdTextGroup");
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"reportAdClick ad-1"}));
}

TEST_F(NativeAdViewTest, AFailedPictureLeavesTheAdShownAndALatePictureFindsNoView) {
    // This address is not in the table, so the transport answers 404. The ad was shown and
    // reported before the answer came and stays up without its picture.
    send("callNaviteData", adMessage(2, {"http://ads.test/missing.png"}));
    frames(1);
    EXPECT_TRUE(active("NativeAd"));
    EXPECT_EQ(picture("AdImage"), nullptr);
    EXPECT_TRUE(log.contains("HTTP status 404-----------------"));

    transport->heldBack = kB;
    send("callNaviteData", adMessage(2, {kB}));
    // The request for kB is still open when its view goes. Destroying the view has to cancel it,
    // or the picture could later be handed to a view that no longer exists and running() would
    // stay at 1.
    engine::destroy(canvas);
    frames(2);
    EXPECT_EQ(transport->cancelled, (std::vector<std::string>{"held"}));
    EXPECT_EQ(engine().service<engine::Http>().running(), 0u);
}

TEST_F(NativeAdViewTest, TheFirstAdBringsTheAdCanvasWhenNoneIsThere) {
    engine::destroy(canvas);
    // Lets the destruction finish, so that the message finds no ad canvas.
    frames(1);
    send("callNaviteData", adMessage(5, {}));
    // The new canvas hangs below the receiver's object, so it is looked up among that object's
    // children.
    auto* brought = receiver->gameObject().getComponentInChildren<game::ADCanvasInfo>();
    ASSERT_NE(brought, nullptr);
    EXPECT_TRUE(brought->NativeAd->activeSelf());
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"reportAdShow ad-1"}));
    send("callIconNaviteData", R"({"code": 200, "adList": [{"adId": "i-1"}]})");
    // Both views sit on the same canvas prefab, so the icon message must reuse the canvas the
    // first ad brought instead of adding a second.
    EXPECT_EQ(receiver->gameObject().getComponentsInChildren<game::ADCanvasInfo>(true).size(), 1u);
}

TEST_F(NativeAdViewTest, TheCanvasFollowsTheScreensOrientationWhenTheViewStarts) {
    auto* scaler = canvas->getComponent<engine::CanvasScaler>();
    // The starting screen is landscape: a 1024 by 576 reference, matched by height (1).
    EXPECT_EQ(scaler->referenceResolution(), (engine::Vec2{1024, 576}));
    EXPECT_EQ(scaler->matchWidthOrHeight(), 1);
    engine::destroy(canvas);
    // The size must change before the new canvas starts, as that is when the view reads it. 1080
    // by 1920 is taller than wide, so the reference turns to 576 by 1024 and width is matched (0).
    engine::Screen::setSize(1080, 1920);
    frames(1);
    auto* portrait = engine::instantiate("Prefabs/AdCanvas")->getComponent<engine::CanvasScaler>();
    frames(1);
    EXPECT_EQ(portrait->referenceResolution(), (engine::Vec2{576, 1024}));
    EXPECT_EQ(portrait->matchWidthOrHeight(), 0);
}

TEST_F(NativeAdViewTest, TheIconPlacementAnchorsToItsEdgeAndStaysOnTheScreen) {
    struct Case {
        const char* horizontal;
        const char* vertical;
        int H, V;
        engine::Vec2 position, anchor;
    };
    const float screenW = static_cast<float>(engine::Screen::width());
    // Offsets run from the screen edge to the rectangle's edge, so half its size is added. For 100
    // by 60 at left 10, top 20: x is 10 + 50 = 60 and y is -(20 + 30) = -50. Right and bottom
    // mirror the signs; centre and middle take the offsets unchanged. An offset of 100000 from the
    // right is cut to the screen width less 50, which leaves the rectangle flush with the left
    // edge.
    const Case cases[] = {
        {"left", "top", 10, 20, {60, -50}, {0, 1}},
        {"right", "bottom", 10, 20, {-60, 50}, {1, 0}},
        {"centre", "middle", 7, -9, {7, -9}, {0.5f, 0.5f}},
        {"right", "middle", 100000, 0, {-(screenW - 50), 0}, {1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.horizontal) + " " + c.vertical);
        auto& rect = *object("Icon_NativeAd")->getComponent<engine::RectTransform>();
        // Set anew for each row, because the expected positions depend on this size.
        rect.setSizeDelta({100, 60});
        game::positionAssay(rect, {.horizontal = c.horizontal, .vertical = c.vertical, .horizontal_num = c.H,
                                   .vertical_num = c.V});
        EXPECT_EQ(rect.anchoredPosition(), c.position);
        // Equal minimum and maximum anchors pin the rectangle to one point, so its size does not
        // stretch with the parent.
        EXPECT_EQ(rect.anchorMin(), c.anchor);
        EXPECT_EQ(rect.anchorMax(), c.anchor);
    }
}

TEST_F(NativeAdViewTest, TheIconViewShowsTheMiniIconOrTheLargerAd) {
    // Icon type 2 selects the mini icon. The ad carries both an icon address and a picture
    // address, to show which of them is used.
    const std::string mini = R"({"code": 200, "icon": {"type": 2, "horizontal": "left", "vertical": "top"},)"
                             R"( "adList": [{"adId": "i-1", "icon": ")" + kC + R"(", "imgUrlList": [")" + kA + R"("]}]})";
    send("callIconNaviteData", mini);
    EXPECT_TRUE(active("Icon_NativeGroup"));
    EXPECT_TRUE(active("Icon_miniAD"));
    EXPECT_FALSE(active("Icon_NativeAd"));
    // Only the icon address is fetched; kA from imgUrlList is left alone.
    EXPECT_EQ(transport->started, (std::vector<std::string>{kC}));
    frames(1);
    EXPECT_NE(picture("Icon_miniAdImage"), nullptr);
    click("Icon_miniAD");
    click("Icon_miniAdCloseIcon");
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"icon_reportAdShow i-1", "icon_reportAdClick i-1",
                                                     "icon_reportAdclose i-1"}));
    // Closing the mini icon hides the whole group, not just the icon.
    EXPECT_FALSE(active("Icon_NativeGroup"));

    host->clearCalls();
    transport->started.clear();
    // With no icon record the larger ad is drawn. This also shows that the group closed above
    // comes back with the next ad.
    send("callIconNaviteData", R"({"code": 200, "adList": [{"adId": "i-2", "creativeType": 8, "imgUrlList": [")" + kA +
                                   R"(", ")" + kB + R"("]}]})");
    EXPECT_TRUE(active("Icon_NativeAd"));
    EXPECT_TRUE(active("Icon_AdThreeGroup"));
    EXPECT_EQ(transport->started, (std::vector<std::string>{kA}));  // only the first picture
    EXPECT_EQ(hostCalls(), (std::vector<std::string>{"icon_reportAdShow i-2"}));

    // The flag arrives as text. IconSetActive can hide the group and bring it back, while
    // hideIconNavite also switches off the ad inside it.
    send("IconSetActive", "false");
    EXPECT_FALSE(active("Icon_NativeGroup"));
    send("IconSetActive", "true");
    EXPECT_TRUE(active("Icon_NativeGroup"));
    send("hideIconNavite", "");
    EXPECT_FALSE(active("Icon_NativeGroup"));
    EXPECT_FALSE(active("Icon_NativeAd"));
}

// The two views' video covers: the message that draws one and where its
// cover and play button are.
struct VideoView {
    const char* method;
    const char* message;
    const char* cover;
    // A path, since the buttons of both groups are named Func.
    const char* playButton;
};
// Types 6 and 106 both draw a video ad. Icon type 1 makes the icon view use its larger ad, where
// the video cover is.
const VideoView kVideoViews[] = {
    {"callNaviteData", R"({"code": 200, "adList": [{"adId": "v-1", "creativeType": 6, "imgUrlList": ["http://ads.test/a.png"]}]})",
     "Advideo", "AdVideoGroup/Func"},
    {"callIconNaviteData",
     R"({"code": 200, "icon": {"type": 1}, "adList": [{"adId": "v-2", "creativeType": 106, "imgUrlList": ["http://ads.test/a.png"]}]})",
     "Icon_Advideo", "Icon_AdVideoGroup/Func"},
};

TEST_F(NativeAdViewTest, FuncPlaysTheCoversClipOverThePosterUntilTheViewIsCleared) {
    // Frames are compared by address, which relies on repeated loads returning the same sprite
    // object.
    const auto frame = [](int i) { return engine::Resources::load<engine::Sprite>("UI/Sprites/adclip_" + std::to_string(i)).get(); };
    // A missing frame would be null and would then equal an empty cover, so the checks below could
    // pass without a clip.
    ASSERT_NE(frame(0), nullptr);
    for (const VideoView& v : kVideoViews) {
        SCOPED_TRACE(v.cover);
        send(v.method, v.message);
        frames(1);
        const engine::Sprite* poster = picture(v.cover);
        ASSERT_NE(poster, nullptr);
        EXPECT_EQ(poster->width(), 16);  // the host's picture until it plays
        // Nothing starts by itself: the poster must survive 30 frames without a click.
        frames(30);
        EXPECT_EQ(picture(v.cover), poster);

        click(v.playButton);
        // The first frame replaces the poster at once, within the click and before another frame
        // runs.
        EXPECT_EQ(picture(v.cover), frame(0));
        EXPECT_FALSE(active(v.playButton));
        // 0.3 seconds at 8 frames a second is 2.4, so frame 2 is showing.
        run(0.3);  // 8 frames a second, in real time
        EXPECT_EQ(picture(v.cover), frame(2));

        // Cleared while playing: the clip stops and the cover is empty.
        send(std::string(v.method) == "callNaviteData" ? "hideNavite" : "hideIconNavite", "");
        EXPECT_EQ(picture(v.cover), nullptr);
        EXPECT_TRUE(active(v.playButton));
        // Long enough for four more frames; a clip that was still running would fill the cover
        // again.
        run(0.5);
        EXPECT_EQ(picture(v.cover), nullptr);

        // The next ad shows its own poster and plays from the start again.
        send(v.method, v.message);
        frames(1);
        EXPECT_EQ(picture(v.cover)->width(), 16);
        // Frame 0 again, not the frame where the first playback was cut off.
        click(v.playButton);
        EXPECT_EQ(picture(v.cover), frame(0));
    }
    EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0u);
}

TEST_F(NativeAdViewTest, FuncWithoutAClipOrOnAHiddenCoverLeavesThePoster) {
    // The cover is hidden until a video ad is drawn.
    EXPECT_FALSE(full->Func());
    EXPECT_FALSE(icon->Func());

    // Removes the clip from the video player only; the ad itself is drawn as usual.
    full->Advideo->getComponent<engine::VideoPlayer>()->setClip(nullptr);
    send(kVideoViews[0].method, kVideoViews[0].message);
    frames(1);
    const engine::Sprite* poster = picture("Advideo");
    // Cleared so that the warning can only come from the call to Func below, not from the two
    // refused ones above.
    log.clear();
    EXPECT_FALSE(full->Func());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "no clip"));
    frames(10);
    EXPECT_EQ(picture("Advideo"), poster);
    // The play button disappears only when playback really starts.
    EXPECT_TRUE(active("AdVideoGroup/Func"));
}

}  // namespace
