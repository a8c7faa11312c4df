/*
 * Puts the demo network's advert over the field and takes presses while one shows. Draw remembers
 * the look it painted, and Changed compares the present one with it.
 */
#include "app/window/advert_screen.h"

#include "app/render/advert_overlay.h"

namespace app {

std::optional<platform::DemoAdNetwork::Advert> AdvertScreen::Showing() const {
    return ads_ ? ads_->OnScreen() : std::nullopt;
}

bool AdvertScreen::TakePress(engine::Vec2 fieldPoint, const Letterbox& field) {
    if (!Showing()) return false;
    // The close control is tested with y down: at height 800, y = 780 becomes 20.
    engine::Vec2 fromTopLeft{fieldPoint.x, static_cast<float>(field.height) - fieldPoint.y};
    if (AdvertOverlay::OnCloseControl(fromTopLeft, field.width, field.height)) ads_->Close();
    return true;
}

std::int64_t AdvertScreen::LookNow() const {
    auto advert = Showing();
    return advert ? AdvertOverlay::Look(*advert) : kNothing;
}

bool AdvertScreen::Changed() const {
    return LookNow() != drawnLook_;
}

void AdvertScreen::Draw(SDL_Renderer* renderer, TextRenderer& texts, const Letterbox& field) {
    auto advert = Showing();
    // Stored without an advert too, so Changed turns false again.
    drawnLook_ = advert ? AdvertOverlay::Look(*advert) : kNothing;
    if (advert) AdvertOverlay(renderer, texts).Draw(*advert, field.width, field.height);
}

}  // namespace app
