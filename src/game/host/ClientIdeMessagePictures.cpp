// Picture delivery: a host picture as Base64, or a default one.
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/host/Base64.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/KOperateFunction.h"
#include "game/host/ReceiverTargets.h"

namespace game {

using engine::Log;

namespace {

// Stands between the picture number and the Base64 text of a payload.
constexpr std::string_view kSeparator = "_Kel_";

// Always gives at least one piece, and an empty one where nothing follows a separator: "2_Kel_"
// yields "2" and "". The separator must not be empty, or start would never move on. The pieces are
// views, so text has to outlive them.
std::vector<std::string_view> splitAll(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) break;
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// The whole text must be the number: "12x" stops short of the end, and a value beyond int sets ec.
// Negative numbers pass here.
std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PicturePtr> ClientIdeMessage::ConvertFromBase64(std::string_view text) {
    auto bytes = decodeBase64(text);
    if (!bytes) return std::nullopt;
    return decodePicture(*bytes);
}

// Payload is number, separator, picture; pieces after the second are ignored. The number must
// parse even when a picture follows, though only the default branch uses it.
void ClientIdeMessage::callImgArr(const std::string& payload) {
    const auto pieces = splitAll(payload, kSeparator);
    if (pieces.size() < 2) {
        Log::error("callImgArr: 参数缺少\"_Kel_\", 消息已丢弃");
        return;
    }
    const auto number = parseNumber(pieces[0]);
    if (!number) {
        Log::error("callImgArr: 图片编号不是数字: " + std::string(pieces[0].substr(0, 32)));
        return;
    }
    PicturePtr picture;
    const bool useDefault = pieces[1].empty();
    if (!useDefault) {
        auto decoded = ConvertFromBase64(pieces[1]);
        if (!decoded) {
            Log::error("callImgArr: 图片不是有效的Base64, 消息已丢弃");
            return;
        }
        picture = *decoded;
    } else {
        auto* operation = findActive<KOperateFunction>();
        if (!operation) {
            Log::error("callImgArr: 没有KOperateFunction, 无法使用默认图片");
            return;
        }
        const auto& defaults = operation->customizeImgArr;
        // The test for less than 1 comes first, so the cast sees only positive numbers. With three
        // defaults, 1 to 3 pass and 3 takes element 2; an empty list refuses every number.
        if (*number < 1 || static_cast<std::size_t>(*number) > defaults.size()) {
            Log::error("callImgArr: 图片编号 " + std::to_string(*number) + " 超出默认图片范围 1.." +
                       std::to_string(defaults.size()));
            return;
        }
        picture = defaults[static_cast<std::size_t>(*number - 1)];
    }
    // Reached only once a picture is settled; the returns above leave ActionIMG untouched.
    if (nobodyWaits(ActionIMG, "callImgArr")) return;
    takeOldest(ActionIMG)(picture);
    if (useDefault) Log::info("没有自定义图片使用默认参数");
}

}  // namespace game
