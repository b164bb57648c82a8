// The effects sheet of `shot --sheet effects`: every effect template of bundle "match3" at its
// peak (or at the seconds after its spawn that `--time` gives) over a patch of board, labelled. With --check
// it also makes sure that everything the board's effects ask for by name exists: each effect template, clip
// and sound the catalogue and the element table name, and the curves of the segment constants.
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "base/Log.h"
#include "engine/assets/AssetBundle.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/levelflow/QEraseManager.h"
#include "game/match3/effects/QBoardPredefinedAnim.h"
#include "game/match3/effects/QEraseFlyElement.h"
#include "game/match3/headless/HeadlessLevels.h"
#include "game/match3/model/QEraseElementFactory.h"
#include "game/match3/rules/QSegmentConfig.h"
#include "game/match3/view/LadderItem.h"
#include "game/match3/view/QElementConfig.h"
#include "game/match3/view/QEraseAccessoryViews.h"
#include "game/match3/view/QEraseConfig.h"
#include "game/match3/view/QEraseElementPool.h"
#include "game/match3/view/QEraseElementView.h"
#include "game/match3/view/QEraseGroundMesh.h"
#include "game/match3/view/QEraseSpliceElementLayer.h"
#include "game/match3/view/QEraseWormHoleView.h"
#include "game/ui/audio/QAudioManager.h"
#include "game/ui/dialogs/QDialogAssets.h"
#include "game/ui/resources/QNewResourceManager.h"

namespace app {

namespace {

constexpr const char* kBundle = "match3";
// PeakTime and the final run-up to the shown time both use this step, so a peak is reached through
// steps of the same size as those that found it.
constexpr float kStep = 1.0f / 60.0f;

// Seconds after the spawn at which every effect is shown; below 0, each at its own peak.
double& SheetTime() {
    // Zero is a real time, the moment of the spawn, so "not given" has to be a negative number.
    // BuildSheet draws the time caption only when the value is not negative.
    static double seconds = -1.0;
    return seconds;
}

// Filled by BuildSheet only when a time was given. AdvanceEffectSheet tests it before writing, as
// a sheet of peaks has no caption.
engine::Ref<engine::TextRenderer>& SheetCaption() {
    static engine::Ref<engine::TextRenderer> caption;
    return caption;
}

// The effects on the sheet, for a later picture of the same sheet.
std::vector<engine::Ref<engine::GameObject>>& SheetEffects() {
    // BuildSheet empties and refills this list, and AdvanceEffectSheet tests each reference before
    // it moves the effect on.
    static std::vector<engine::Ref<engine::GameObject>> effects;
    return effects;
}

// What the board's effects ask for by name beside the element table's rows.
const std::vector<std::string>& CatalogueEffects() {
    // Used by CheckNames alone: a name added here is checked for, but it gets no tile on the
    // sheet, whose effects are found by going through the bundle. Order and repeats do not matter,
    // since the names end up in a set.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {"Arrow_effect",
                                         "CandyCannon_effect",
                                         "Event_Score_Davi",
                                         "Event_Score_Tournament",
                                         "FX_LadderLock",
                                         "FX_Pudding_click",
                                         "FX_QY_heng_bao",
                                         "FX_guojiang_A",
                                         "FX_hint",
                                         "FX_ice_berg",
                                         "FX_jiesuan_tuowei",
                                         "FX_tishi",
                                         "FX_tishi_1",
                                         "Fx_baozha",
                                         "Fx_naiyou_gen",
                                         "LollipopHammer_effect",
                                         "TapEffect",
                                         "fx_blue_xiaoyu_boom",
                                         "fx_cell_flash",
                                         "fx_cuowu",
                                         "fx_dj_dingshi_A",
                                         "fx_fly_fish",
                                         "fx_fly_move",
                                         "Fx_Add_Move",
                                         "fx_fly_target",
                                         "fx_honey",
                                         "fx_jam",
                                         "fx_ronghe",
                                         "fx_ronghe_A",
                                         "fx_shizi_A",
                                         "fx_shizi_C",
                                         "fx_special_grass",
                                         "fx_tihuan_baozha",
                                         "fx_ui_dj_A",
                                         "fx_dj_daodan",
                                         "fx_dj_daodan_b",
                                         "fx_dj_daodan_boom",
                                         "outLine"};
        // The numbered and coloured families are spelled out by loops: 6 colours, 6 levels each of
        // cake and pudding, and 5 buttons, which makes 23 names on top of the list.
        for (const char* colour : {"blue", "yellow", "bai", "green", "red", "purple"})
            list.push_back(std::string("FX_yuansu_") + colour);
        for (int level = 1; level <= 6; ++level) {
            list.push_back("FX_Cake" + std::to_string(level));
            list.push_back("Fx_Pudding" + std::to_string(level));
        }
        for (int level = 1; level <= 5; ++level) list.push_back("FX_Button" + std::to_string(level));
        return list;
    }();
    return names;
}

// These join the erase and tap clips of the element table in CheckNames, and are loaded through
// QDialogAssets instead of being looked up in the bundle directly.
const std::vector<std::string>& CatalogueClips() {
    static const std::vector<std::string> names = {"4_Click",
                                                   "item_change",
                                                   "ColorBomb",
                                                   "BubbleMachine_Trigger1",
                                                   "BubbleMachine_Trigger2",
                                                   "Iceberg_Trigger",
                                                   "fly_target_sway_guozhi",
                                                   "fly_target_sway_2",
                                                   "fly_target_sway_bear",
                                                   "fly_target_sway_bear2"};
    return names;
}

// Unlike the effects, these are looked for in the audio bundle. The element table's erase sounds
// are added to them before the check.
const std::vector<std::string>& CatalogueSounds() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {"m3_arrow",
                                         "m3_button",
                                         "m3_cannon",
                                         "m3_energy_num",
                                         "m3_fish_fly_end",
                                         "m3_fish_fly_start",
                                         "m3_hammer",
                                         "m3_honey_jar",
                                         "m3_lock_chian_01",
                                         "m3_lock_chian_02",
                                         "m3_shuffle",
                                         "m3_skill_add_move",
                                         "m3_buy_move",
                                         "m3_small_bomb_big",
                                         "m3_small_bomb_line",
                                         "m3_spread_sand",
                                         "m3_swap",
                                         "m3_target_collect",
                                         "m3_target_fly_end",
                                         "m3_toybox_close",
                                         "m_bubblemaker_bubble",
                                         "m_bubblemaker_water",
                                         "m_drop_jump",
                                         "m_drop_landing",
                                         "m_ice_make",
                                         "m3_jelly_01",
                                         "m3_jelly_02",
                                         "m3_jelly_03",
                                         "m3_bird_collect_01",
                                         "m3_bird_collect_02"};
        // Gives six names, m3_cake1_01 and m3_cake1_02 up to m3_cake3_02. The erase sounds below
        // run from 1 to 7 without a leading zero.
        for (int k = 1; k <= 3; ++k)
            for (const char* part : {"_01", "_02"}) list.push_back("m3_cake" + std::to_string(k) + part);
        for (int n = 1; n <= 7; ++n) list.push_back("m3_normal_erase_" + std::to_string(n));
        return list;
    }();
    return names;
}

// The names of a comma list, as the effects split it: at commas, untrimmed.
void AddList(const std::string& names, std::set<std::string>& into) {
    std::size_t from = 0;
    // The text never changes, so this test only keeps an empty list from adding an empty name; the
    // loop ends at the break. For "a,b" the first pass adds "a" and moves on to index 2, the
    // second finds no comma, adds "b" and stops.
    while (!names.empty()) {
        const std::size_t comma = names.find(',', from);
        into.insert(names.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
}

// Each missing name, once, as "kind name".
std::vector<std::string> CheckNames(engine::AssetBundle& bundle) {
    // Sets drop the names that both a list and the element table hold, so each is reported once,
    // and they put the report in a steady order.
    std::set<std::string> effects(CatalogueEffects().begin(), CatalogueEffects().end());
    std::set<std::string> clips(CatalogueClips().begin(), CatalogueClips().end());
    std::set<std::string> sounds(CatalogueSounds().begin(), CatalogueSounds().end());
    for (const QMatch3::QElementCfgItem& row : QMatch3::QEraseConfig::elementConfig().elementConfigs) {
        // An empty field means that the row asks for nothing, so it is skipped and not reported as
        // missing. Each of these fields holds a single name; only erase_sound below is a comma
        // list.
        for (const std::string* fx : {&row.erase_fx, &row.new_erase_fx, &row.tap_fx})
            if (!fx->empty()) effects.insert(*fx);
        for (const std::string* clip : {&row.erase_anim, &row.tap_anim})
            if (!clip->empty()) clips.insert(*clip);
        AddList(row.erase_sound, sounds);
    }
    std::vector<std::string> missing;
    for (const std::string& name : effects)
        if (!bundle.Find(name, engine::AssetKind::Template)) missing.push_back("effect template " + name);
    for (const std::string& name : clips)
        if (!QDialogAssets::LoadClip(kBundle, name)) missing.push_back("clip " + name);
    // Without a resource manager or an audio bundle, every sound is reported missing, so the check
    // cannot pass just because there was nowhere to look.
    QNewResourceManager* resources = QNewResourceManager::Instance();
    std::shared_ptr<engine::AssetBundle> audio =
        resources ? resources->GetAssetBundle(QAudioManager::kAudioBundle) : nullptr;
    for (const std::string& name : sounds)
        if (!audio || !audio->Find(name, engine::AssetKind::Sound)) missing.push_back("sound " + name);
    // These pieces are tested for a sprite of their own, which the template and clip checks above
    // would not notice.
    for (QElementName piece : {QElementName::NORMAL_A, QElementName::NORMAL_B, QElementName::NORMAL_C,
                               QElementName::NORMAL_D, QElementName::NORMAL_E, QElementName::NORMAL_F,
                               QElementName::BUBBLE, QElementName::COIN_TARGET, QElementName::PEARL})
        if (!QMatch3::QEraseElementView::ElementSprite(piece))
            missing.push_back(std::string("sprite of ") + std::string(base::EnumName(piece)));
    const QSegmentConfig& seg = QMatch3::QEraseConfig::segConfig();
    // Each curve is paired with its name as text so that the report can say which one is absent.
    // The pointers lead to fields of the shared configuration and are never null; the loop tests
    // the curve behind the pointer.
    const std::pair<const char*, const QSegmentConfig::Curve*> curves[] = {
        {"Normal_Element_Erase_Scale_Curve", &seg.Normal_Element_Erase_Scale_Curve},
        {"flyTargetCurve", &seg.flyTargetCurve},
        {"flyTargetScaleCurve", &seg.flyTargetScaleCurve},
        {"flyTargetBearCurve", &seg.flyTargetBearCurve},
        {"flyTargetBearScaleCurve", &seg.flyTargetBearScaleCurve},
        {"flyTargetBirdCurve", &seg.flyTargetBirdCurve},
        {"flyTargetBirdScaleCurve", &seg.flyTargetBirdScaleCurve},
        {"flyTargetHeightCurve", &seg.flyTargetHeightCurve},
        {"BONUS_MODE_COLLECT_GEM_CURVE", &seg.BONUS_MODE_COLLECT_GEM_CURVE},
        {"BONUS_MODE_TURN_FLY_CURVE", &seg.BONUS_MODE_TURN_FLY_CURVE},
        {"FRIEND_SKILL_ADDMOVE_FLY_CURVE2", &seg.FRIEND_SKILL_ADDMOVE_FLY_CURVE2},
        {"FRIEND_SKILL_ADDMOVE_SCALE_CURVE2", &seg.FRIEND_SKILL_ADDMOVE_SCALE_CURVE2}};
    for (const auto& [name, curve] : curves)
        if (!*curve) missing.push_back(std::string("curve ") + name);
    // A plain number has no empty state, so zero or less counts as not there.
    if (seg.FRIEND_SKILL_ADDMOVE_END_SCALE2 <= 0.0f)
        missing.push_back("value FRIEND_SKILL_ADDMOVE_END_SCALE2 above 0");
    return missing;
}

// A template of the bundle that is a pooled effect: not a board element's view, a ground surface,
// a ladder part or one of the board's fixed marks.
bool IsEffect(engine::GameObject& object, const std::string& name) {
    // A template has to carry at least one component that marks an effect. "outLine" is let in by
    // its name, without needing any of them.
    const bool draws = name == "outLine" || object.GetComponentInChildren<engine::ParticleSystem>(true) ||
                       object.GetComponentInChildren<QMatch3::QEraseCellFlash>(true) ||
                       object.GetComponentInChildren<QMatch3::QEraseFlyElement>(true) ||
                       object.GetComponentInChildren<QMatch3::QEraseCollectTargetView>(true) ||
                       object.GetComponentInChildren<QMatch3::QErasePlaneElement>(true);
    // The exclusions win over the test above: a board element's view that also has particles in it
    // is still no effect. They hold for "outLine" as well.
    return draws && !object.GetComponentInChildren<QMatch3::QEraseElementView>(true) &&
           !object.GetComponentInChildren<QMatch3::QEraseSpliceElementLayer>(true) &&
           !object.GetComponentInChildren<QMatch3::QEraseGroundMesh>(true) &&
           !object.GetComponentInChildren<QMatch3::LadderItem>(true) &&
           !object.GetComponentInChildren<QMatch3::QEraseCollectorPointView>(true) &&
           !object.GetComponentInChildren<QMatch3::QEraseWormHoleView>(true) &&
           !object.GetComponentInChildren<QMatch3::QEraseSpecialCreatorView>(true);
}

// Advances by exactly the time asked for, with the last step cut short: 0.04 s becomes two steps
// of 1/60 s and one of about 0.0067 s. The 1e-4 stops float rounding from adding a tiny extra
// step, so a call with kStep makes just one. Zero or less does nothing.
void StepParticles(engine::GameObject& fx, float seconds) {
    for (float t = 0.0f; t + 1e-4f < seconds; t += kStep)
        for (engine::ParticleSystem* system : fx.GetComponentsInChildren<engine::ParticleSystem>(true))
            system->Step(std::min(kStep, seconds - t));
}

// Moves an effect the sheet holds still on by `seconds`, and holds it still again.
void AdvanceHeld(engine::GameObject& fx, float seconds) {
    // All paused systems are resumed before the first step, so that the parts of one effect move
    // on together. Only those are paused again afterwards; a system that was not paused keeps its
    // own state.
    std::vector<engine::ParticleSystem*> held;
    for (engine::ParticleSystem* system : fx.GetComponentsInChildren<engine::ParticleSystem>(true))
        if (system->IsPaused()) {
            system->Play(false);  // a paused system only resumes
            held.push_back(system);
        }
    StepParticles(fx, seconds);
    for (engine::ParticleSystem* system : held) system->Pause(false);
}

std::size_t LiveParticles(engine::GameObject& fx) {
    std::size_t count = 0;
    for (engine::ParticleSystem* system : fx.GetComponentsInChildren<engine::ParticleSystem>(true))
        count += system->ParticleCount();
    return count;
}

// When an effect shows most: a little after the most particles are out, and never past the
// middle of its life.
float PeakTime(engine::GameObject& probe) {
    // The clamp bounds the search: however long an effect says it lasts, at most 3 s are
    // simulated, about 180 steps. The probe is played forward and not wound back, so the caller
    // throws it away and shows a fresh copy.
    const float length = std::clamp(engine::ParticleSystem::Length(probe), 0.1f, 3.0f);
    engine::ParticleSystem::PlayAll(probe);
    std::size_t most = 0;
    float at = 0.0f;
    for (float t = kStep; t <= length; t += kStep) {
        StepParticles(probe, kStep);
        const std::size_t live = LiveParticles(probe);
        // Strictly more, so the earliest of several equal peaks is kept.
        if (live > most) {
            most = live;
            at = t;
        }
    }
    // With a length of 1 s, a peak at 0.3 s gives 0.4 s, while one at 0.7 s is cut to the half,
    // 0.5 s. An effect without any live particles leaves the peak at 0 and is shown at 0.1 s, or
    // at half its length if that is shorter.
    return std::min(at + 0.1f, std::max(kStep, length * 0.5f));
}

// Component effects show what they carry: a piece in flight, a number, a lit cell.
void Dress(engine::GameObject& fx, const std::string& name) {
    // A flying element gets a sample piece to carry, and without one it is left as spawned.
    if (auto* fly = fx.GetComponentInChildren<QMatch3::QEraseFlyElement>(true)) {
        auto piece = QEraseElementFactory::Create(QElementName::NORMAL_E);
        if (piece) fly->SetElement(*piece, "Effect", 900);
    }
    if (auto* text = fx.GetComponentInChildren<engine::TextRenderer>(true)) {
        text->SetSortingLayerName("Effect");
        // Sample numbers, there to make the text visible: "+5" for the added moves and "+1" for
        // any other effect with a text.
        text->SetText(name == "Fx_Add_Move" ? "+5" : "+1");
    }
}

// Works in two passes: the first spawns each template once to learn which are effects, the second
// lays out a tile for each one found. A failure to load the tables or the bundle is reported and
// ends the build before anything is placed.
void BuildSheet(bool check) {
    SetUpShotLanguage("");
    std::string error;
    if (!HeadlessLevels::LoadTables("", error)) {
        base::Log::Error("shot --sheet effects: " + error);
        ReportShotProblem(error);
        return;
    }
    QMatch3::QEraseManager::Init();
    QNewResourceManager* resources = QNewResourceManager::Instance();
    std::shared_ptr<engine::AssetBundle> bundle = resources ? resources->GetAssetBundle(kBundle) : nullptr;
    if (!bundle) {
        ReportShotProblem("no bundle match3");
        return;
    }
    // Missing names are reported but do not stop the build, so one run gives both the full list
    // and the picture.
    if (check)
        for (const std::string& missing : CheckNames(*bundle)) ReportShotProblem("missing " + missing);

    auto& poolObject = engine::GameObject::Create("ElementPool");
    auto* pool = &poolObject.AddComponent<QMatch3::QEraseElementPool>();
    std::vector<std::string> effects;
    for (const engine::AssetEntry& entry : bundle->Assets()) {
        if (entry.kind != engine::AssetKind::Template) continue;
        // What a template is can be told only from its components, so each one is spawned,
        // examined and destroyed again; only the name is kept. Templates the pool cannot make are
        // passed over.
        engine::GameObject* probe = pool->GetFx(entry.name, nullptr);
        if (!probe) continue;
        if (IsEffect(*probe, entry.name)) effects.push_back(entry.name);
        engine::Destroy(*probe);
    }
    // Keeps an effect's place independent of the order of the bundle's entries. The place also
    // decides the pieces drawn behind it.
    std::sort(effects.begin(), effects.end());

    // Tiles of 3 x 3 cells, the effect on the middle one, its name under it.
    const int columns = 7;
    const float tile = 1040.0f / static_cast<float>(columns);
    // Rounds up: 35 effects fill 5 lines, and a 36th opens a sixth.
    const int lines = static_cast<int>((effects.size() + columns - 1) / columns);
    // A tile is about 148.6 wide, which makes the usual pitch 166.4. Eleven lines still fit the
    // height of 1880 at that pitch; with twelve the pitch drops to about 156.7. The lower bound of
    // 1 avoids dividing by zero when no effect was found.
    const float pitchY = std::min(tile * 1.12f, 1880.0f / static_cast<float>(std::max(1, lines)));
    // Fits three cells of 128 units into the tile's width or into the pitch less 18 for the label,
    // whichever is smaller. At the usual pitch that is 148.4 / 384, about 0.386.
    const float scale = std::min(tile, pitchY - 18.0f) / (3.0f * 128.0f);
    static constexpr QElementName kPieces[] = {QElementName::NORMAL_A, QElementName::NORMAL_B,
                                               QElementName::NORMAL_C, QElementName::NORMAL_D,
                                               QElementName::NORMAL_E, QElementName::NORMAL_F};
    auto& sheet = engine::GameObject::Create("EffectSheet");
    SheetEffects().clear();
    for (std::size_t index = 0; index < effects.size(); ++index) {
        const std::string& name = effects[index];
        const int column = static_cast<int>(index) % columns, line = static_cast<int>(index) / columns;
        auto& slot = engine::GameObject::Create(name, &sheet);
        // Places the middle of the tile, counted from the top left: the columns run from about
        // -445.7 to 445.7, even about the centre, and the first line lies at 866.8 at the usual
        // pitch.
        slot.GetTransform().SetLocalPosition({-520.0f + (static_cast<float>(column) + 0.5f) * tile,
                                              950.0f - (static_cast<float>(line) + 0.5f) * pitchY, 0.0f});
        auto& patch = engine::GameObject::Create("board", &slot);
        // Raised by half the label's height, which leaves a strip of 18 free at the bottom of the
        // tile for the name.
        patch.GetTransform().SetLocalPosition({0.0f, 9.0f, 0.0f});
        patch.GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y) {
                // Neighbours never show the same piece: one step in y moves on by 1 and one step
                // in x by 3, out of 6. Adding the index starts each tile at a different piece.
                auto element = QEraseElementFactory::Create(kPieces[(index + 3 * (x + 1) + (y + 1)) % 6]);
                auto& cell = engine::GameObject::Create("cell", &patch);
                // The middle cell's object lies at (-64, -64), so its square of 128 is centred on
                // the patch's origin, which is where the effect goes.
                cell.GetTransform().SetLocalPosition({128.0f * x - 64.0f, 128.0f * y - 64.0f, 0.0f});
                if (QMatch3::QEraseElementView* view =
                        pool->Get(QMatch3::QEraseManager::GetElementPrefab(*element), &cell)) {
                    view->InitElement(element);
                    view->SetPosition(QCoordinate{0, 0});
                }
            }
        float shownAt = static_cast<float>(SheetTime());
        if (shownAt < 0.0f) {
            // The peak is searched on a separate copy, because the search plays it through; the
            // copy on the sheet then starts from its spawn.
            engine::GameObject* probe = pool->GetFx(name, nullptr);
            shownAt = probe ? PeakTime(*probe) : 0.0f;
            if (probe) engine::Destroy(*probe);
        }
        // As a child of the patch the effect shrinks with the cells and keeps its proportion to
        // the pieces.
        if (engine::GameObject* fx = pool->GetFx(name, &patch)) {
            fx->GetTransform().SetLocalPosition(glm::vec3(0.0f));
            QMatch3::QBoardPredefinedAnim::DrawOverPieces(*fx);
            Dress(*fx, name);
            // Sorting and contents are set before the effect starts, then it is run forward to the
            // chosen moment.
            engine::ParticleSystem::PlayAll(*fx);
            StepParticles(*fx, shownAt);
            // Holding the systems still keeps the frames that run before the picture from carrying
            // the effect past its moment. AdvanceHeld relies on this pause to find what it has to
            // move.
            for (engine::ParticleSystem* system : fx->GetComponentsInChildren<engine::ParticleSystem>(true))
                system->Pause(false);
            SheetEffects().emplace_back(fx);
        }
        auto& label = engine::GameObject::Create("label", &slot);
        // The middle of the strip left free under the patch, 9 above the tile's lower edge.
        label.GetTransform().SetLocalPosition({0.0f, -0.5f * pitchY + 9.0f, 0.0f});
        auto& text = label.AddComponent<engine::TextRenderer>();
        text.SetSortingLayerName("UI");
        text.EditSettings([&](engine::TextSettings& settings) {
            settings.size = 15.0f;
            // As wide as the tile and 18 high. Without wrapping, a long name stays on one line and
            // is fitted by shrinking from 15 down to 7 at the least.
            settings.rect = {-tile * 0.5f, -9.0f, tile * 0.5f, 9.0f};
            settings.wrap = false;
            settings.bestFit = true;
            settings.minSize = 7;
            settings.maxSize = 15;
            settings.outline = true;
            settings.outlineColor = engine::Color{0.27f, 0.16f, 0.08f, 1.0f};
            settings.outlineWidth = 2.0f;
        });
        text.SetText(name);
    }
    // A sheet of peaks has no single time to print, as each effect stands at its own.
    if (SheetTime() >= 0.0) {
        // Which time the picture shows, under the sheet.
        auto& caption = engine::GameObject::Create("time", &sheet);
        caption.GetTransform().SetLocalPosition({440.0f, -935.0f, 0.0f});
        auto& text = caption.AddComponent<engine::TextRenderer>();
        text.SetSortingLayerName("UI");
        text.EditSettings([](engine::TextSettings& settings) {
            settings.size = 22.0f;
            settings.rect = {-100.0f, -14.0f, 100.0f, 14.0f};
            settings.wrap = false;
        });
        text.SetText(fmt::format("t = {:g} s", SheetTime()));
        // Kept so that AdvanceEffectSheet can rewrite the text without building the sheet again.
        SheetCaption() = &text;
    }
}

}  // namespace

void BuildEffectSheet(bool check) { BuildSheet(check); }
// Has to come before BuildEffectSheet, which reads the time while it places the effects. Set
// afterwards, it moves nothing that is already on the sheet.
void SetEffectSheetTime(double seconds) { SheetTime() = seconds; }

// Moves a finished sheet on for a further picture without spawning anything again. Only particle
// systems advance; the pieces and labels stay as they are. Zero or less is ignored, since the
// particles are only ever stepped forward.
void AdvanceEffectSheet(double seconds) {
    if (seconds <= 0.0) return;
    // The time adds up over calls: a sheet built at 0.5 s and advanced by 0.25 s is captioned "t =
    // 0.75 s".
    SheetTime() += seconds;
    for (const engine::Ref<engine::GameObject>& fx : SheetEffects())
        if (fx) AdvanceHeld(*fx.Get(), static_cast<float>(seconds));
    if (engine::TextRenderer* caption = SheetCaption().Get())
        caption->SetText(fmt::format("t = {:g} s", SheetTime()));
}

}  // namespace app
