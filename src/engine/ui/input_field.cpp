/*
 * Edits a line of text from the keyboard and mirrors it in a label every frame. At most one field
 * should hold the focus, so Focus blurs the others before it takes the keyboard. Every way of
 * losing the focus goes through Blur, which reports `finished` once.
 */
#include "engine/ui/input_field.h"

#include "engine/text/utf8.h"
#include "engine/ui/notation.h"
#include "engine/ui/text.h"

namespace engine {

void InputField::Focus() {
    // This must come before SetTyping(true), because the Blur of another field turns typing off.
    for (const Handle<InputField>& other : GetWorld().FindAll<InputField>())
        if (other.Get() != this) other->Blur();
    focused = true;
    Service<Input>().SetTyping(true);
}

void InputField::Blur() {
    if (!std::exchange(focused, false)) return;
    Service<Input>().SetTyping(false);
    finished(text);
}

void InputField::OnRelease(bool tapped) {
    if (tapped) Focus();
}

void InputField::OnFrame() {
    if (focused) {
        const Input& input = Service<Input>();
        const bool touchedElsewhere =
            !IsHeld() && std::ranges::count(input.Touches(), TouchPhase::Began, &Touch::phase) > 0;
        const bool entered = input.WasPressed(Key::Enter);
        // Text typed in the same frame as Enter is taken in first, so `finished` and `submitted`
        // both see it.
        Edit(input.TypedText());
        if (entered || touchedElsewhere || input.WasPressed(Key::Escape)) Blur();
        // This runs after Blur, so a handler that focuses a field again is not undone.
        if (entered) submitted(text);
    }
    Redraw();
}

void InputField::Edit(const std::string& typed) {
    if (typed.empty()) return;
    // Working on code points lets a backspace remove a whole character of several bytes, and makes
    // `maxLength` count characters.
    std::u32string codes = DecodeUtf8(text);
    for (char32_t code : DecodeUtf8(typed)) {
        if (code == U'\b' && !codes.empty()) codes.pop_back();
        if (code >= U' ' && std::ssize(codes) < maxLength) codes += code;
    }
    // Nothing is reported when the text ends up the same, as when a letter and a backspace arrive
    // together.
    if (const std::string edited = EncodeUtf8(codes); std::exchange(text, edited) != edited) changed(text);
}

void InputField::Redraw() {
    constexpr double kBlinkSeconds = 1.0;
    const bool caret = focused && std::fmod(Time().RealNow(), kBlinkSeconds) < kBlinkSeconds / 2;
    label->translate = label->markup = false;
    label->SetText((secret ? EncodeUtf8(std::u32string(DecodeUtf8(text).size(), U'•')) : text) + (caret ? "|" : ""));
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    if (focusMark) focusMark->SetActive(focused);
}

RC_COMPONENT(InputField) {
    RC_FIELDS(text, maxLength, secret, label, interactable, changed, submitted, finished);
    RC_OPTIONAL(placeholder, focusMark);
    RC_OPERATIONS(Focus, Blur, SetInteractable);
}

}  // namespace engine
