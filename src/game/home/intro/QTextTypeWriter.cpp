/*
 * Runs the typing as a small state machine shared by Update and the label's mesh build. A new text
 * waits in kStarted until ModifyMesh has counted its characters and hidden them; Update then sizes
 * the alpha array, releases characters and fades them in. Later builds read the array through
 * GlyphAlpha. The build that finds the last character opaque sets a flag, and Update turns that
 * flag into the callback.
 */
#include "game/home/intro/QTextTypeWriter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/utils/CommonUtilsRender.h"

namespace {

float GameNow(const engine::Component& component) {
    return static_cast<float>(component.Owner().GetWorld().GetTime().TimeSinceStart());
}

}  // namespace

void QTextTypeWriter::SetText(const std::string& content, std::function<void()> callback) {
    // Forced to idle first, because playAni ignores a call made while a text is being typed.
    _state = kIdle;
    playAni(content);
    _onComplete = std::move(callback);
}

void QTextTypeWriter::playAni(const std::string& contents) {
    if (_state > kIdle) return;
    if (engine::UiText* label = m_Text.Get()) label->SetText(contents);
    _hasInit = 0;
    _alphaIndex = 0;
    _textIndex = 0;
    _state = kStarted;
    _hasAlphas = false;
    // The label's mesh is built anew at every draw, so the change shows at the next one.
}

void QTextTypeWriter::showText() {
    if (_hasInit == 0) return;
    // Both indexes jump to the end, so the next ModifyMesh takes its completion branch and the
    // callback follows the usual way.
    _alphaIndex = _charLen;
    _textIndex = _charLen;
    std::fill(_arrVertex.begin(), _arrVertex.end(), 1.0f);
}

void QTextTypeWriter::stopAni() { _state = kIdle; }

void QTextTypeWriter::onTextAniComplete() {
    if (_onComplete) _onComplete();
}

bool QTextTypeWriter::ModifyMesh(int vertexCount) {
    if (!IsActiveAndEnabled() || _state == kIdle) return false;
    // A character is a quad of four vertices: 48 vertices give 12 characters.
    _charLen = vertexCount / 4;
    if (_state == kStarted) {
        _hideAll = true;
        _state = kTyping;
        return true;
    }
    // Covers a build that comes before InitTyping has made the array, or one with more characters
    // than the array holds.
    if (!_hasAlphas || static_cast<int>(_arrVertex.size()) < _charLen) return false;
    _hideAll = false;
    // This last build still answers true and draws from the array, now fully opaque; builds after
    // it find kIdle and leave the mesh alone.
    if (_alphaIndex >= _charLen) {
        _state = kIdle;
        _aniComplete = 1;
    }
    return true;
}

float QTextTypeWriter::GlyphAlpha(int index) const {
    if (_hideAll) return 0.0f;
    return index >= 0 && index < static_cast<int>(_arrVertex.size())
               ? _arrVertex[static_cast<std::size_t>(index)]
               : 1.0f;
}

void QTextTypeWriter::Awake() {
    m_Text = engine::Ref<engine::UiText>(Owner().GetComponent<engine::UiText>());
    _textIndex = 0;
    if (engine::UiText* label = m_Text.Get()) {
        label->SetGlyphEffect(this);
        label->SetText({});
    }
}

void QTextTypeWriter::OnDestroy() {
    // The label is released only if this writer is still its effect, so another effect set since
    // then stays.
    if (engine::UiText* label = m_Text.Get(); label && label->GlyphEffect() == this)
        label->SetGlyphEffect(nullptr);
    QComponentBase::OnDestroy();
}

void QTextTypeWriter::InitTyping() {
    _hasInit = 1;
    // Made once per text; its capacity stays for the next one.
    _arrVertex.assign(static_cast<std::size_t>(std::max(_charLen, 0)), 0.0f);
    _hasAlphas = true;
    // A message on one line reads centred; one that wraps reads from the left.
    if (engine::UiText* label = m_Text.Get())
        CommonUtils::AdaptText(*label, engine::TextAnchor::MiddleLeft, engine::TextAnchor::MiddleCenter);
}

void QTextTypeWriter::ReleaseChar(float now) {
    if (_textIndex < _charLen && now - m_charTime > kCharInterval) {
        m_charTime = now;
        ++_textIndex;
    }
}

void QTextTypeWriter::Fade(float now) {
    if (now - m_TimeCount <= kFadeInterval) return;
    m_TimeCount = now;
    if (_alphaIndex >= _charLen || _alphaIndex >= _textIndex) return;
    // Earlier characters started earlier, so they also finish first and _alphaIndex stays the
    // count of opaque ones at the front. The start is copied because the loop moves _alphaIndex.
    // With three released at 0.3, 0.2 and 0.1, one tick gives 0.4, 0.3 and 0.2.
    const int from = _alphaIndex;
    for (int k = from; k < _textIndex; ++k) {
        float& alpha = _arrVertex[static_cast<std::size_t>(k)];
        alpha += kFadeStep;
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            ++_alphaIndex;
        }
    }
}

void QTextTypeWriter::Update() {
    if (_state == kTyping) {
        if (_hasInit == 0) InitTyping();
        const float now = GameNow(*this);
        ReleaseChar(now);
        Fade(now);
    }
    if (_aniComplete == 1) {
        // Cleared before the callback runs, so one completion is reported once.
        _aniComplete = 0;
        // The callback may type the next text, which replaces it while it runs.
        std::function<void()> callback = std::move(_onComplete);
        if (callback) callback();
        if (!_onComplete) _onComplete = std::move(callback);
    }
}

POMVALE_COMPONENT(QTextTypeWriter, "QTextTypeWriter", QComponentBase)
