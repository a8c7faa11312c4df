/*
 * Keeps the keys pressed for the current frame and routes editing keys and text to the focused
 * field. A press is recorded whether or not a field has the focus.
 */
#include "engine/input/keyboard.h"

#include "engine/ui/input_field.h"

namespace engine {

Keyboard::Keyboard(World& world) {
    // The render stage comes after every update of the frame.
    frameEnd_ = world.stage(Stage::Render).Subscribe([this] { down_.clear(); });
}

void Keyboard::Press(Key key) {
    down_.insert(key);
    InputField* field = focused_.get();
    if (!field) return;
    if (key == Key::Backspace) field->DeleteBack();
    if (key == Key::Enter || key == Key::Escape) Focus(nullptr);
}

void Keyboard::Type(const std::string& text) {
    if (InputField* field = focused_.get()) field->Insert(text);
}

void Keyboard::Focus(InputField* field) {
    InputField* previous = focused_.get();
    if (previous == field) return;
    // The new focus is stored before the old field ends its edit, so code run by EndEdit already
    // sees it.
    focused_ = field;
    if (previous) previous->EndEdit();
}

}  // namespace engine

namespace engine {

void Keyboard::Drop(const InputField* field) {
    if (focused_.get() == field) focused_ = nullptr;
}

}  // namespace engine
