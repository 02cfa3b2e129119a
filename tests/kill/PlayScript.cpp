/*
 * Builds the text of a play script by joining a fixed start with moves drawn from one of two
 * tables. The generator passed in is the only source of chance, so the same generator state and
 * move count give the same script.
 */
#include "PlayScript.h"

#include <span>
#include <string_view>

namespace killtest {
namespace {

constexpr std::string_view kGameStart = "run 5.2\n";
// Moves follow each other in any order, so each one closes the panels it opens or goes back home
// by the end. The sign-in move also sets the clock on by 86400 seconds, one day, so a later draw
// of it meets a new day.
constexpr std::string_view kGameMoves[] = {
    "answer video ok\ntap MainPanel/coinsBtn\nrun 0.5\ntap GetCoinsPanel/freeBtn\nrun 1.2\n",
    "answer video ok\ntap MainPanel/brawnBtn\nrun 0.5\ntap BrawnPanel/freeBtn\nrun 1.2\n",
    "tap MainPanel/signBtn\nrun 0.5\ntap SignPanel/Sign1\ntap SignPanel/Sign2\ntap SignPanel/Sign3\n"
    "tap SignPanel/BuSign2\ntap SignPanel/closeBtn\nrun 1.2\nnow +86400\n",
    "answer video ok\ntap MainPanel/packBtn\nrun 0.5\ntap PackPanel/getPackBtn\nframes 1\ntap PackPanel/closeBtn\n"
    "run 1.2\n",
    "tap MainPanel/turnBtn\nrun 0.5\ntap TurnPanel/coinDrawBtn\nrun 4.5\ntap TipsPanel/getBtn\nrun 1.2\n"
    "tap TurnPanel/closeBtn\nrun 1.5\n",
    "tap MainPanel/playOneBtn\nrun 0.6\ntap ShopPanel/Forward\ntap ShopPanel/BuyBtn\ntap GetCoinsPanel/noBtn\n"
    "run 0.6\ntap ShopPanel/CloseBtn\nrun 1.2\n",
    "tap MainPanel/playOneBtn\nrun 0.6\ntap ShopPanel/PlayBtn\nrun 0.6\ntap LevelPanel/levelButtons0\nrun 6\n"
    "key down W\nrun 9\nkey up W\nrun 2\ntap WinPanel/homeBtn\nrun 6\n",
};

constexpr std::string_view kMenuStart = "run 2.5\n";
constexpr std::string_view kMenuMoves[] = {
    "tap ShowSetting\nrun 0.3\ntap soundOff\ntap soundOn\ntap soundOff\ntap CloseSetting\nrun 0.3\n",
    "answer video ok\ntap ShowStore\nrun 0.3\ntap CoinsPurchase500\nrun 0.3\ntap CoinsPurchase1000\nrun 0.3\n"
    "tap CloseStore\nrun 0.3\n",
    "tap ShowSetting\nrun 0.3\ntap soundOn\ntap CloseSetting\nrun 0.3\n",
    "tap PlayBtn\nframes 2\ntap NextBtn\ntap buyButton\ntap NextBtn\ntap buyButton\n",
};

}  // namespace

PlayScript playScript(std::mt19937& random, int moves) {
    PlayScript play;
    play.menus = std::bernoulli_distribution(0.5)(random);
    // The tables differ in length and so in type; the conversions to span give both branches one
    // type.
    const std::span<const std::string_view> choices =
        play.menus ? std::span<const std::string_view>(kMenuMoves) : std::span<const std::string_view>(kGameMoves);
    play.text = play.menus ? kMenuStart : kGameStart;
    // Both bounds are included, hence the minus one: seven game moves give 0 to 6.
    std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
    for (int i = 0; i < moves; ++i) play.text += choices[pick(random)];
    return play;
}

}  // namespace killtest
