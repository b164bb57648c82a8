/*
 * Sets up what the dialog tests run on: a canvas with the UI root, an asset source that answers
 * from memory and a listener that turns events into lines of text. The Add methods fill the lists
 * that the source's lambdas search, so a template or clip has to be added before the dialog
 * needing it is pushed. Event listeners and test dialogs write to one static trace, so their lines
 * stand in the order things happened. What outlives a single test is cleared at both ends.
 */
#include "game/ui/dialogs/UiFixture.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/TweenManager.h"
#include "engine/assets/TextAsset.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/AudioEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/DialogEvents.h"
#include "game/core/events/catalogue/HomeEvents.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/QUIRoot.h"
#include "game/ui/dialogs/TraceDialog.h"
#include "game/ui/localization/QLocalizationManager.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace uitest {

// The trace is static in TraceDialog because those dialogs are created from templates and have no
// way to be handed the fixture.
std::vector<std::string>& UiFixture::Trace() { return TraceDialog::trace; }

int UiFixture::CountInTrace(const std::string& line) {
    // Whole lines are compared, so counting "DialogPush A" leaves out "DialogPushFinish A".
    return static_cast<int>(std::count(Trace().begin(), Trace().end(), line));
}

UiFixture::UiFixture() {
    // The tween manager is shared between tests, so tweens left by an earlier one go before it is
    // attached to this test's world.
    engine::TweenManager::Instance().Clear();
    engine::TweenManager::Instance().Attach(World());
    ClearTrace();
    QDialogAssets::Source source;
    source.loadTemplate = [this](const std::string& bundle,
                                 const std::string& asset) -> std::shared_ptr<const engine::Template> {
        // Noted before the search, so a request that finds nothing is recorded too.
        loads_.emplace_back(bundle, asset);
        // The first match wins: adding the same bundle and asset a second time does not replace
        // the template already there.
        for (const auto& [key, made] : templates_) {
            if (key.first == bundle && key.second == asset) return made;
        }
        return nullptr;
    };
    // The bundle is ignored and a clip is found by name alone, so two clips for different bundles
    // cannot share a name.
    source.loadClip = [this](const std::string&,
                             const std::string& asset) -> std::shared_ptr<const engine::AnimationClip> {
        for (const auto& clip : clips_) {
            if (clip->Name() == asset) return clip;
        }
        return nullptr;
    };
    source.releaseBundle = [this](const std::string& bundle) { releases_.push_back(bundle); };
    QDialogAssets::Set(std::move(source));

    canvas_ = &engine::GameObject::Create("Canvas");
    canvas_->SetActive(false);
    canvas_->AddComponent<engine::RectTransform>().SetSize(engine::RectTransform::kCanvasSize);
    canvas_->AddComponent<engine::Canvas>();
    manager_ = &QUIRoot::Build(*canvas_);

    auto& listener = engine::GameObject::Create("trace");
    auto& events = QGameEventComponent::Create(listener, nullptr);
    // The listeners hold a reference to the static vector and not to the fixture, so they stay
    // valid however long the listening object lives.
    auto& trace = Trace();
    events.Listen<QUIEvents::DialogPush>(
        [&trace](QUIEvents::DialogPush* e) { trace.push_back("DialogPush " + e->dialogName); });
    events.Listen<QUIEvents::DialogPushFinish>(
        [&trace](QUIEvents::DialogPushFinish* e) { trace.push_back("DialogPushFinish " + e->dialogName); });
    events.Listen<QUIEvents::DialogPop>(
        [&trace](QUIEvents::DialogPop* e) { trace.push_back("DialogPop " + e->dialogName); });
    events.Listen<QUIEvents::DialogPopFinish>(
        [&trace](QUIEvents::DialogPopFinish* e) { trace.push_back("DialogPopFinish " + e->dialogName); });
    // Two modes are told apart here: whatever is not pushDlg is written as "pop".
    events.Listen<DebugEvents::DebugUIInfo>([&trace](DebugEvents::DebugUIInfo* e) {
        trace.push_back(std::string("DebugUIInfo ") +
                        (e->uiInfoMode == UIINFO_MODE::pushDlg ? "push " : "pop ") + e->name);
    });
    events.Listen<GameEvents::PlayAudio>(
        [&trace](GameEvents::PlayAudio* e) { trace.push_back("PlayAudio " + e->audioName); });
    events.Listen<GameEvents::MainDialogPlayAppear>(
        [&trace](GameEvents::MainDialogPlayAppear*) { trace.push_back("MainDialogPlayAppear"); });
    events.Listen<GameEvents::MainDialogPlayDisappear>(
        [&trace](GameEvents::MainDialogPlayDisappear*) { trace.push_back("MainDialogPlayDisappear"); });
}

UiFixture::~UiFixture() {
    engine::TweenManager::Instance().Clear();
    // The source's lambdas hold a pointer to this fixture, so the source must not outlast it.
    QDialogAssets::Reset();
    ClearTrace();
}

void UiFixture::UseBuiltStringTables() {
    // The language is passed as a function, so the table manager can ask for the current one after
    // a later switch instead of keeping the one in force now.
    QTableManager::Instance().SetSources(
        {[](std::string_view name) -> std::optional<std::string> {
             auto text = QNewResourceManager::Instance()->LoadFromAssetBundle<engine::TextAsset>("tables", name);
             if (!text) return std::nullopt;
             // Copies the text, so the table no longer depends on how long the asset stays loaded.
             return std::string(text->Text());
         },
         [] { return QLocalizationManager::Instance()->CurrentLang(); }});
    if (!QLocalizationManager::IsInited()) QLocalizationManager::Instance()->Init();
    // Comes last: loading needs the sources set above, and their language function needs the
    // localization manager.
    QTableManager::Instance().LoadStringTable();
}

void UiFixture::AddTemplate(const std::string& bundle, const std::string& asset, const std::string& json) {
    templates_.push_back({{bundle, asset}, engine::Template::Parse(json, asset)});
}

void UiFixture::AddDialog(const std::string& bundle, const std::string& name, const std::string& fields,
                          const std::string& type, const std::string& children) {
    // Dialogs of "otherui" each have a bundle of their own: "Common_Message_Dialog" is served from
    // "otherui/Common_Message_Dialog", while one in "home" stays in "home". Tests that look at
    // loads_ will see these longer names.
    const std::string source = bundle == "otherui" ? "otherui/" + name : bundle;
    AddTemplate(source, name + ".prefab",
                R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": ")" + type +
                    R"(", "fields": {)" + fields + R"(}}], "children": [)" + children + "]}");
}

void UiFixture::AddClip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    // The empty path means the animated object itself. Its horizontal scale runs evenly from 0.8
    // to 1.0, so it is 0.9 half way through.
    clip->AddCurve("", engine::ClipProperty::ScaleX,
                   engine::AnimationCurve::Linear({{0.0f, 0.8f}, {length, 1.0f}}));
    clip->SetLength(length);
    clips_.push_back(clip);
}

}  // namespace uitest
