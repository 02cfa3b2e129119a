/*
 * Checks in turn that the request is done, that it succeeded and that its body decodes; the first
 * failure writes error and returns null, while success leaves error as it was.
 */
#include "engine/net/DownloadedPicture.h"

#include "engine/ui/PictureDecoding.h"

namespace engine {

std::shared_ptr<Sprite> downloadedPicture(const HttpRequest& request, Vec2 pivot, std::string& error) {
    const HttpResult& r = request.result();
    if (!request.isDone()) {
        error = "download not finished";
        return nullptr;
    }
    if (!r.ok) {
        error = r.error;
        return nullptr;
    }
    auto picture = decodePicture(r.body, pivot);
    if (!picture)
        error = "not a PNG or JPEG picture of at most " + std::to_string(kMaxDecodedSide) + " x " +
                std::to_string(kMaxDecodedSide) + " pixels";
    return picture;
}

}  // namespace engine
