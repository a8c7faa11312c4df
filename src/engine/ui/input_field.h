#pragma once
// A one-line text the player types into: a press gives it the keyboard's focus, typed text and
// backspace edit it, and Enter, Escape or focusing another field ends the edit, which `onEndEdit`
// hears.
// Its text shows on `textComponent`.
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;

class InputField : public Selectable {
  public:
    Ref<Text> textComponent;
    size_t characterLimit = 32;  // in bytes of UTF-8
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text as a script would: no edit ends.
    void SetText(std::string text);
    bool isFocused() const;

    void Insert(const std::string& utf8);
    void DeleteBack();
    // Called by the keyboard when the focus moves away.
    void EndEdit();

    void OnDisable() override;

  protected:
    void Released(const PointerEvent& event, bool overThis) override;

  private:
    void Show();
    std::string text_;
};

}  // namespace engine
