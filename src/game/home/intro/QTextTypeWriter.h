#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/TextGlyphEffect.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

// Types a label's text out: each character fades in from transparent over ten ticks, the next one
// starting a frame after the previous, and a callback reports when the whole text shows. It
// rewrites only the alpha of the characters as the label's mesh is built; timing runs on game
// time. One alpha array per text, so a typing frame allocates nothing.
class QTextTypeWriter : public QComponentBase, public engine::TextGlyphEffect {
public:
    static void Describe(engine::ClassBuilder<QTextTypeWriter>&) {}

    // The text shows normally.
    static constexpr int kIdle = 0;
    // The next mesh build hides every character.
    static constexpr int kStarted = 1;
    static constexpr int kTyping = 2;
    // Game seconds between two released characters (at most one a frame), and between fade ticks.
    static constexpr float kCharInterval = 0.016f;
    static constexpr float kFadeInterval = 0.01f;
    static constexpr float kFadeStep = 0.1f;

    // Types `content` from the start, replacing any text being typed and its callback.
    void SetText(const std::string& content, std::function<void()> callback);
    // Starts typing `contents`; ignored while typing.
    void playAni(const std::string& contents);
    // Shows the whole text at once; the callback follows as after typing. Nothing before typing began.
    void showText();
    // Stops typing: the text shows whole at its next mesh build, with no callback.
    void stopAni();
    void onTextAniComplete();

    bool ModifyMesh(int vertexCount) override;
    float GlyphAlpha(int index) const override;

    int state() const { return _state; }
    int charCount() const { return _charLen; }
    int textIndex() const { return _textIndex; }
    int alphaIndex() const { return _alphaIndex; }
    engine::UiText* text() const { return m_Text.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void InitTyping();
    void ReleaseChar(float now);
    void Fade(float now);

    engine::Ref<engine::UiText> m_Text;
    int _state = kIdle;
    int _hasInit = 0;
    int _charLen = 0;
    std::vector<float> _arrVertex;
    bool _hasAlphas = false;
    int _textIndex = 0;
    int _alphaIndex = 0;
    float m_charTime = 0.0f;
    float m_TimeCount = 0.0f;
    int _aniComplete = 0;
    // How the build that ModifyMesh last answered true for draws: every character hidden, or by
    // the alpha array.
    bool _hideAll = false;
    std::function<void()> _onComplete;
};
