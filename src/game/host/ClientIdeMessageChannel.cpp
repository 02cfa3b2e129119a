// Channel delivery: the host's configuration, key by key.
#include <cctype>

#include "engine/core/Log.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/HostJson.h"
#include "game/host/KOperateFunction.h"
#include "game/host/ReceiverTargets.h"

namespace game {

using engine::Log;

namespace {

void reportBadKey(const char* key, const Json& value) {
    // The type, not the value: host payloads may be huge or deeply nested.
    Log::error(std::string("callChannel: \"") + key + "\" 的值类型不对 (" + value.type_name() + "), 更新在此停止");
}

// The value of key converted to the field's type, or its default when the
// key is absent. False stops the update.
template <class T>
bool take(const Json& doc, const char* key, T& field, T fallback) {
    auto it = doc.find(key);
    if (it == doc.end()) {
        // An absent key resets its field, so each payload describes the whole configuration: one
        // without "mail" clears the address set by an earlier one.
        field = std::move(fallback);
        return true;
    }
    if (!readJson(*it, field)) {
        reportBadKey(key, *it);
        return false;
    }
    return true;
}

// Works like take for values sent as identifiers: the string is read first and then looked up
// through parse. The field is written only after a successful lookup, so "vivo" sets Channel::vivo
// while "Vivo" stops the update and leaves the old channel.
template <class E>
bool takeEnum(const Json& doc, const char* key, E& field, E fallback, std::optional<E> (*parse)(std::string_view)) {
    std::string identifier;
    auto it = doc.find(key);
    if (it == doc.end()) {
        field = fallback;
        return true;
    }
    if (!readJson(*it, identifier)) {
        reportBadKey(key, *it);
        return false;
    }
    auto value = parse(identifier);
    if (!value) {
        Log::error(std::string("callChannel: \"") + key + "\" 没有这个标识: " + identifier + ", 更新在此停止");
        return false;
    }
    field = *value;
    return true;
}

// The cast matters because std::isspace is undefined for negative values, which UTF-8 bytes have
// where char is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The result is a view into the argument's characters and must not outlive them.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// The operation receiver is looked up once and used both to store the entrance flags and to
// deliver them. An empty payload changes no field and serves a caller with the current values.
// After a rejected payload the callers stay queued for the next message.
void ClientIdeMessage::callChannel(const std::string& payload) {
    KOperateFunction* operation = findActive<KOperateFunction>();
    if (payload.empty()) {
        Log::info("使用默认参数");
    } else if (!applyChannelPayload(payload, operation)) {
        return;  // keys before the fault keep their new values; nobody is served
    }
    deliverChannel(operation);
}

// Applies the keys in a fixed order and stops at the first bad one, so the order decides what a
// faulty payload changes. With a wrong type in "moreGames", channelName and mail are already new,
// while ysclBtn and everything after it keep their old values.
bool ClientIdeMessage::applyChannelPayload(const std::string& payload, KOperateFunction* operation) {
    const Json doc = engine::parseJson(payload);
    // Broken JSON and valid JSON of another kind, such as [1], are both turned away before any
    // field changes.
    if (doc.is_discarded() || !doc.is_object()) {
        Log::error("callChannel: 参数不是JSON对象, 消息已丢弃");
        return false;
    }
    if (!takeEnum(doc, "channelName", initChannel, Channel::Null, &channelFromIdentifier)) return false;
    if (!take(doc, "mail", mail, std::string())) return false;
    if (!take(doc, "moreGames", moreGames, false)) return false;
    if (!take(doc, "ysclBtn", ysclBtn, false)) return false;
    if (!take(doc, "showMail", showMail, false)) return false;
    if (!take(doc, "showAdIcon", showAdIcon, false)) return false;
    if (!take(doc, "showExit", showExit, false)) return false;
    if (!take(doc, "showLogout", showLogout, false)) return false;
    if (!takeEnum(doc, "platform", platform, Platform::Null, &platformFromIdentifier)) return false;
    if (!take(doc, "showSideCard", showSideCard, false)) return false;
    if (!take(doc, "safeSize", safeSize, 0)) return false;
    // The entrance flags live in the operation receiver.
    if (!operation) {
        Log::error("callChannel: 没有KOperateFunction, 无法保存\"entrance\", 更新在此停止");
        return false;
    }
    std::string entrance;
    if (!take(doc, "entrance", entrance, std::string())) return false;
    // A new list replaces the old one instead of editing it, so configurations delivered earlier
    // keep the flags they were given.
    operation->entranceArr = std::make_shared<std::vector<bool>>(StringToBoolList(entrance, '_'));
    if (!take(doc, "SCIauthor", SCIauthor, std::string())) return false;
    if (!take(doc, "SCInumber", SCInumber, std::string())) return false;
    return take(doc, "AGE", AGE, 0);
}

// Serves one caller per message: two waiting callers need two messages. The empty list stands in
// when there is no operation receiver, which can happen here only after an empty payload, since
// any other payload fails without one.
void ClientIdeMessage::deliverChannel(KOperateFunction* operation) {
    if (ActionCh.empty()) return;
    ChannelObj channel(
        initChannel, platform, operation ? operation->entranceArr : std::make_shared<std::vector<bool>>(), moreGames,
        ysclBtn, showMail, showAdIcon, showLogout, showExit, showSideCard, safeSize, AGE, mail, SCIauthor, SCInumber);
    takeOldest(ActionCh)(channel);
}

// Splits before trimming and lowering each piece: "true_ FALSE_x" gives true, false, false and
// logs the "x". An empty input gives no flags, but "true_" gives two, because the empty piece
// after the splitter counts as an unreadable false.
std::vector<bool> ClientIdeMessage::StringToBoolList(std::string_view input, char splitter) {
    std::vector<bool> flags;
    if (input.empty()) return flags;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = input.find(splitter, start);
        const std::string_view piece = input.substr(start, end == std::string_view::npos ? input.npos : end - start);
        const std::string word = lowered(trimmed(piece));
        if (word == "true") {
            flags.push_back(true);
        } else {
            if (word != "false")
                Log::error("无法将字符串 '" + std::string(piece) + "' 转换为布尔值");
            flags.push_back(false);
        }
        // The end is tested after the piece is stored, so the last piece, which has no splitter
        // behind it, is kept.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return flags;
}

}  // namespace game
