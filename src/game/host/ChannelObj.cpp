/*
 * Builds the configuration object handed to channel callbacks and ties the ad parameters to their
 * JSON keys. Texts and switches are held by value, while the entrance list stays shared with
 * whoever passed it in.
 */
#include "game/host/ChannelObj.h"

#include "game/host/HostJson.h"

namespace game {

// A null entranceArr is replaced by a new empty list, so the member is non-null after construction
// and readers can dereference it.
ChannelObj::ChannelObj(Channel initChannel, Platform platform, Flags entranceArr, bool moreGames, bool ysclBtn,
                       bool showMail, bool showAdIcon, bool showLogout, bool showExit, bool showSideCard, int safeSize,
                       int AGE, std::string mail, std::string SCIauthor, std::string SCInumber)
    : initChannel(initChannel),
      mail(std::move(mail)),
      moreGames(moreGames),
      ysclBtn(ysclBtn),
      showMail(showMail),
      showAdIcon(showAdIcon),
      showLogout(showLogout),
      showExit(showExit),
      showSideCard(showSideCard),
      platform(platform),
      entranceArr(entranceArr ? std::move(entranceArr) : std::make_shared<std::vector<bool>>()),
      SCIauthor(std::move(SCIauthor)),
      SCInumber(std::move(SCInumber)),
      AGE(AGE),
      safeSize(safeSize) {}

// Each string is the key looked up in the payload, so renaming a member must leave its string
// alone.
void RpkADInfo::readFields(JsonFields& f, RpkADInfo& r) {
    f.field("bannerInterval", r.bannerInterval)
        .field("BannerId", r.BannerId)
        .field("NativeId", r.NativeId)
        .field("RewardId", r.RewardId)
        .field("InterstitialId", r.InterstitialId)
        .field("bannerParam", r.bannerParam)
        .field("AdMask", r.AdMask)
        .field("AdvideoText", r.AdvideoText);
}

}  // namespace game
