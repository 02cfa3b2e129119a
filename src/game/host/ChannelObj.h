#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/host/Channel.h"

namespace game {

class JsonFields;

// The channel configuration as delivered to a waiting caller: built anew
// for every delivery from the receiver's fields.
struct ChannelObj {
    using Flags = std::shared_ptr<std::vector<bool>>;

    ChannelObj() = default;
    ChannelObj(Channel initChannel, Platform platform, Flags entranceArr, bool moreGames, bool ysclBtn, bool showMail,
               bool showAdIcon, bool showLogout, bool showExit, bool showSideCard, int safeSize, int AGE,
               std::string mail, std::string SCIauthor, std::string SCInumber);

    Channel initChannel = Channel::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;
    bool showSideCard = false;
    Platform platform = Platform::Null;
    // The operation receiver's list itself, not a copy.
    Flags entranceArr = std::make_shared<std::vector<bool>>();
    std::string SCIauthor;
    std::string SCInumber;
    int AGE = 0;
    int safeSize = 0;
};

// Ad parameters a host may send (callRpkAdInfo); nothing in the game asks
// for them yet.
struct RpkADInfo {
    int bannerInterval = 0;
    std::string BannerId, NativeId, RewardId, InterstitialId, bannerParam;
    bool AdMask = false;
    std::string AdvideoText;

    static void readFields(JsonFields& f, RpkADInfo& r);
};

}  // namespace game
