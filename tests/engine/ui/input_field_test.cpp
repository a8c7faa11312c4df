// An input field: a press gives it the keyboard, typed text and backspace edit it (whole
// characters, one line, up to its limit), and Enter ends the edit.
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include "engine/input/keyboard.h"
#include "engine/input/pointer_driver.h"
#include "engine/loop/headless_loop.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "ui_fixture.h"

namespace {

using namespace engine;

// Types into a field through the keyboard service, with taps made by a pointer driver over a
// headless loop. Text reaches the field only while it has the focus, so each tap is asserted
// before typing goes on. The handler added in SetUp gathers the finished texts in ended.
class InputFieldTest : public ui_testing::UiTest {
  protected:
    void SetUp() override {
        canvas = MakeCanvas();
        RectTransform* box =
            Element(canvas, "field", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 50}});
        field = box->gameObject().AddComponent<InputField>();
        field->textComponent = box->gameObject().AddComponent<Text>();
        field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
        world.Step(1.0f / 60);
    }
    Keyboard& keyboard() { return world.Service<Keyboard>(); }
    bool Tap(GameObject& object) { return driver.Tap(object); }

    // The driver takes the loop, so the loop must be declared first.
    HeadlessLoop loop{world};
    PointerDriver driver{world, loop};
    Canvas* canvas = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, APressFocusesItAndTypingEditsIt) {
    keyboard().Type("ignored");
    EXPECT_EQ(field->text(), "") << "nothing has the focus";
    ASSERT_TRUE(Tap(field->gameObject()));
    EXPECT_TRUE(field->isFocused());
    keyboard().Type("12é");
    keyboard().Press(Key::Backspace);
    EXPECT_EQ(field->text(), "12") << "the whole é goes";
    // The line break is dropped and the characters around it are kept, giving 1234 after the 12
    // already there.
    keyboard().Type("3\n4");
    EXPECT_EQ(field->textComponent->text(), "1234");
    keyboard().Press(Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"1234"});
    field->characterLimit = 5;
    field->SetText("");
    ASSERT_TRUE(Tap(field->gameObject()));
    // Of the eight letters typed, the first five fit and the rest are dropped.
    keyboard().Type("abcdefgh");
    EXPECT_EQ(field->text(), "abcde");
}

}  // namespace
