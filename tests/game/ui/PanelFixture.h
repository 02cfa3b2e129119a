#pragma once
#include <string>
#include <string_view>

#include "../host/HostFixture.h"

namespace panel_test {

// When the host's "video completed" arrives, relative to the panel that
// asked for it.
enum class Arrival { Normally, AfterThePanelClosed, AfterASceneChange, Twice, Never };
inline constexpr Arrival kArrivals[] = {Arrival::Normally, Arrival::AfterThePanelClosed, Arrival::AfterASceneChange,
                                        Arrival::Twice, Arrival::Never};
const char* nameOf(Arrival arrival);

// The game's panels from their real assets, driven by widget path the way a
// player (or truck-sim) drives them: taps through the event system, host
// answers as messages. Scenes "LoadScene" and "Elsewhere" exist and are empty.
class PanelTest : public host_test::HostTest {
protected:
    void SetUp() override;

    // Pointer down and up at the centre of the active widget at path (two
    // frames); false when there is none.
    bool tap(std::string_view path);
    // Whether the object at path exists and is active in the hierarchy.
    bool shown(std::string_view path);
    std::string textOf(std::string_view path);
    // The registered panels as "Name=state ...".
    std::string panelStates();
    // How many host calls so far start with prefix ("ADShowAlert ").
    int callsStartingWith(std::string_view prefix) const;
    // The player's audio ("Sounds/Button" among its clips), as the start scene has it.
    void addMusicPlayer();
    // With a video request waiting: closes the panel by tapping closePath or
    // changes the scene as arrival says, then answers "completed" (or not),
    // and lets the panels settle.
    void deliverVideo(Arrival arrival, const std::string& closePath);
    // Error lines of the log, joined (empty when there are none).
    std::string errors() const;
};

}  // namespace panel_test
