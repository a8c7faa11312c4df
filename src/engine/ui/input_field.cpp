#include "engine/ui/input_field.h"

#include "engine/input/keyboard.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace engine {

void InputField::SetText(std::string text) {
    text_ = std::move(text);
    Show();
}

bool InputField::isFocused() const {
    return world().Service<Keyboard>().focused() == this;
}

void InputField::Insert(const std::string& utf8) {
    for (char c : utf8) {
        // Control characters (a pasted line break) are not part of a one-line text.
        if (static_cast<unsigned char>(c) < 0x20 || text_.size() >= characterLimit) continue;
        text_ += c;
    }
    Show();
}

void InputField::DeleteBack() {
    // Whole characters: continuation bytes go with their lead byte.
    while (!text_.empty() && (static_cast<unsigned char>(text_.back()) & 0xC0) == 0x80) text_.pop_back();
    if (!text_.empty()) text_.pop_back();
    Show();
}

void InputField::EndEdit() {
    onEndEdit.Invoke(this, text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    world().Service<Keyboard>().Drop(this);
}

void InputField::Released(const PointerEvent&, bool overThis) {
    if (overThis && IsInteractable()) world().Service<Keyboard>().Focus(this);
}

void InputField::Show() {
    if (textComponent) textComponent->SetText(text_);
}

}  // namespace engine
