#include "game/ui/floating_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/color_tweens.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"

namespace game {

namespace {

// A new text takes its line in this long, so the texts above slide up rather than jump.
constexpr float kTakeLineSeconds = 0.08f;

// Every text on show, in every world; each lays out only those of its own world.
std::vector<FloatingText*>& TextsOnShow() {
    static std::vector<FloatingText*> texts;
    return texts;
}

std::uint64_t lastShown = 0;

}  // namespace

void FloatingText::OnEnable() {
    started_ = false;
    TextsOnShow().push_back(this);
}

void FloatingText::OnDisable() {
    fade_.Kill();
    std::erase(TextsOnShow(), this);
}

void FloatingText::OnDestroy() {
    std::erase(TextsOnShow(), this);
}

// Played on the first frame it is seen, after whoever spawned it has put it in place.
void FloatingText::Play() {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    group->SetAlpha(1);
    from_ = transform().position();
    age_ = 0;
    lift_ = 0;
    shownAs_ = ++lastShown;
    agedInFrame_ = world().time().frameCount;
    started_ = true;
    fade_ = engine::DOFade(*group, 0, seconds * 0.5f).SetDelay(seconds * 0.5f);
}

float FloatingText::NaturalY() const {
    return from_.y + rise * engine::EaseValue(engine::Ease::OutCubic, std::min(age_ / seconds, 1.0f));
}

void FloatingText::Update() {
    if (!started_) Play();
    LayOutTexts();
}

void FloatingText::LayOutTexts() {
    const std::int64_t frame = world().time().frameCount;
    const float dt = world().time().deltaTime;
    std::vector<FloatingText*> texts;
    for (FloatingText* text : TextsOnShow()) {
        if (&text->world() != &world() || !text->Rising()) continue;
        // Whichever text lays out first in a frame moves every text on by that frame.
        if (text->agedInFrame_ != frame) {
            text->agedInFrame_ = frame;
            text->age_ += dt;
        }
        texts.push_back(text);
    }
    std::sort(texts.begin(), texts.end(), [](auto* a, auto* b) { return a->shownAs_ > b->shownAs_; });
    for (size_t i = 0; i < texts.size(); ++i) {
        FloatingText& text = *texts[i];
        float natural = text.NaturalY();
        float y = natural + text.lift_;
        for (size_t newer = 0; newer < i; ++newer) {
            const FloatingText& below = *texts[newer];
            if (std::abs(below.from_.x - text.from_.x) >= text.columnWidth) continue;
            float line = text.lineHeight * engine::EaseValue(engine::Ease::OutQuad,
                                                             std::min(below.age_ / kTakeLineSeconds, 1.0f));
            y = std::max(y, below.transform().position().y + line);
        }
        text.lift_ = y - natural;
        text.transform().SetPosition({text.from_.x, y, text.from_.z});
    }
}

}  // namespace game
