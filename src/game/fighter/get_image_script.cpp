#include "game/fighter/get_image_script.h"

#include "engine/core/declare.h"
#include "engine/core/text.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace game {
namespace {

constexpr size_t kLargestAvatarBytes = 1 << 20;

bool IsWebAddress(std::string_view address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

RC_COMPONENT(GetImageScript) {
    // Nothing stores an avatar address: the games service here has no pictures, and the backend sends none for an
    // opponent. The search screen would call it with an empty address, which does nothing.
    declare.HasNoEffect();
    RC_OPERATIONS(GetImage);
}

void GetImageScript::GetImage(const std::string& AvatarUrl) {
    // The image is often hidden until it has something to show.
    if (IsWebAddress(AvatarUrl) && Owner().Get<Image>()) Run(Get_Other_Player_Image(AvatarUrl), EndsWhen::Destroyed);
}

Routine GetImageScript::Get_Other_Player_Image(std::string Avatar_URL) {
    const auto call = Service<Http>().Send({.url = Avatar_URL, .maxReplyBytes = kLargestAvatarBytes});
    co_await UntilDone(call);
    if (!call->Reply().Succeeded()) co_return;

    const std::string& body = call->Reply().body;
    std::optional<ImageData> pixels = DecodeImage({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
    if (!pixels) co_return;
    MyAvatar = Texture::FromImage(std::move(*pixels));
    const Handle<Image> image = Owner().Get<Image>();
    image->picture = MyAvatar;
    image->color = Color{};
    Owner().Show();
}

}  // namespace game
