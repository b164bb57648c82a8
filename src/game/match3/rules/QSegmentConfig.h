#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class AnimationCurve;
}

// The timing constants of the board, in ticks of the fixed step unless marked as seconds. Rules,
// effects and views agree on the board's time because they all read these. A scene may override
// them (the view installs its stored values); without that the defaults below hold.
struct QSegmentConfig {
    using Ticks = std::uint32_t;

    // The length of one tick in seconds: the host's fixed step.
    float secPerSeg = 0.02f;
    float SecPerSeg() const { return secPerSeg; }

    Ticks Normal_Element_Erase_Seg = 20;
    Ticks Common_Element_Erase_Seg = 10;
    Ticks Common_Element_Hold_Seg = 20;
    Ticks Common_Pre_Booster_Seg = 10;
    Ticks Hammer_Animation_Seg = 70;
    Ticks Shuff_Animation_Waite_Seg = 40;
    Ticks Shuff_Animation_Seg = 100;
    Ticks ARROW_ERASE_WAIT_SEG = 9;
    Ticks ARROW_ERASE_GAP_SEG = 3;
    Ticks CANNON_ERASE_WAIT_SEG = 22;
    Ticks CANNON_ERASE_GAP_SEG = 1;
    Ticks Square_Erase_Delay = 10;
    Ticks Square_Double_Erase_Delay = 10;
    Ticks Square_Plane_Seg = 100;
    Ticks Square_Plane_Min_Explore_Interval_Seg = 10;
    Ticks Combie_Special_Seg = 15;
    Ticks Combie_Special_Block_Seg = 15;
    Ticks JAM_GEN_PRE_SEG = 2;
    Ticks BEAR_DELAY_TIME = 10;
    Ticks SHELL_ERASE_MIN_BLOCK_SEG = 12;
    Ticks DIAMOND_ERASE_MIN_BLOCK_SEG = 12;
    Ticks COLOR_BOX_DELAY_ERASE = 10;
    Ticks COLOR_BOX_WAITE = 125;
    Ticks COLOR_BOX_ERASE_INTERVAL = 2;
    Ticks Collection_Min_Block_Seg = 15;
    Ticks Collection_Replace_Block = 15;
    std::int32_t FALL_INIT_SPEED = 15;  // 1/128 cell per tick
    std::int32_t FALL_ACCELERATION = 40;
    std::int32_t FALL_MAX_SPEED = 170;
    std::int32_t FALL_BLOCK_INTERVAL = 7;  // drop delay a cell gets when a piece passes
    Ticks LINE_ERASE_WAIT_SEG = 12;
    Ticks LINE_ERASE_GAP_SEG = 3;
    Ticks LINE_ERASE_MIN_BLOCK_SEG = 20;
    std::int32_t LINE_ERASE_EFFECT_OUT = 30;  // cells beyond the edge a sweep flies without an end cell
    Ticks LINE_ERASE_THREE_WAIT_SEG = 5;
    Ticks LINE_ERASE_THERR_INTERVAL = 20;
    Ticks BOMB_ERASE_DELAY = 10;
    Ticks BOMB_ERASE_GAP_SEG = 5;
    Ticks BOMB_ERASE_MIN_BLOCK_SEG = 30;
    Ticks BOMB_ERASE_SUPER_BOMB_DELAY = 20;
    Ticks MAGIC_ERASE_RAY_DELAY = 30;
    Ticks MAGIC_ERASE_RAY_INTERVAL = 5;
    Ticks MAGIC_ERASE_RAY_SPEED = 30;
    Ticks MAGIC_ERASE_RAY_MAX_SEG = 12;
    Ticks MAGIC_ERASE_MIN_BLOCK_SEG = 30;
    Ticks MAGIC_ERASE_FINISH_DELAY_SEG = 20;
    Ticks FULLSCREEN_DELAY = 0;
    Ticks FULLSCREEN_ERASE_INTERVAL = 2;
    Ticks FULLSCREEN_ERASE_BLOCK = 15;
    Ticks BONUS_MODE_EXPLORE_INTERVAL = 15;
    Ticks BONUS_MODE_TURN_INTERVAL = 4;
    Ticks SWAP_SEG = 10;

    // Read only by the effects and the views.
    Ticks JAM_GEN_SEG = 36;
    Ticks SPREAD_GEN_SEG = 8;
    Ticks HONEY_GEN_SEG = 8;
    Ticks SPECIAL_GRASS_GEN_SEG = 8;
    Ticks Collection_Fly_Seg = 6;
    Ticks Bubble_Fly_Seg = 6;
    Ticks PURPLE_FISH_FLY_TIME = 70;
    Ticks TARGET_FLY_STAY_TIME = 38;
    Ticks TARGET_FLY_TIME = 40;
    Ticks BIRD_TARGET_FLY_TIME = 40;
    Ticks FRIEND_COLLECT_ELEMENT_DELAY_TIME = 12;
    Ticks FRIEND_SKILL_ADDMOVE_FLY_TIME = 50;
    float Square_Plane_Launch_Wait = 0.5f;  // seconds
    float LINE_ERASE_EFFECT_REMOVE_DELAY = 0.1f;
    float BONUS_MODE_TURN_FLY_TIME = 1.0f;
    float CONSTANT_WIN_BOOSTER_FLY = 0.4f;
    bool IS_BONUS_MODE_TURN_FLY_BEZIER = true;
    float FRIEND_SKILL_ADDMOVE_INIT_SCALE = 1.0f;
    float FRIEND_SKILL_ADDMOVE_END_SCALE2 = 0.0f;
    int PUSH_ELA_RATIO = 70;
    int PUSH_FRC_RATIO = 600;
    int PUSH_MAX_SPEED = 400;
    int PUSH_BOMB_AREA = 5;
    int PUSH_BOMB_FORCE = 80;
    float PUSH_BOMB_SPEED = 0.5f;
    int PUSH_DOUBLE_BOMB_AREA = 7;
    float PUSH_DOUBLE_BOMB_WAIT = 0.3f;
    float PUSH_LINE_SPEED = 0.07f;
    int PUSH_LINE_AREA = 1;
    int PUSH_LINE_FORCE = 300;
    float PUSH_LINE_DELAY = 0.3f;
    int PUSH_3x3SQUARE_AREA = 4;
    int PUSH_3x3SQUARE_FORCE = 130;
    int PUSH_SQUARE_FORCE = 80;
    int PUSH_THREE_LINE_AREA = 2;
    float PUSH_THREE_LINE_DEALY = 0.1f;

    // Curves of the effects over normalised time 0 to 1. They have no default: the scene's
    // constants bring them, and an effect without its curve falls back to a plain motion.
    using Curve = std::shared_ptr<const engine::AnimationCurve>;
    Curve Normal_Element_Erase_Scale_Curve;
    Curve flyTargetCurve;
    Curve flyTargetScaleCurve;
    Curve flyTargetBearCurve;
    Curve flyTargetBearScaleCurve;
    Curve flyTargetBirdCurve;
    Curve flyTargetBirdScaleCurve;
    Curve flyTargetHeightCurve;
    Curve BONUS_MODE_COLLECT_GEM_CURVE;
    Curve BONUS_MODE_TURN_FLY_CURVE;
    Curve FRIEND_SKILL_ADDMOVE_FLY_CURVE2;
    Curve FRIEND_SKILL_ADDMOVE_SCALE_CURVE2;

    // The constants in force for the process: those installed from the scene, else the defaults.
    // Rules read them each time they need them and never change them.
    static const QSegmentConfig& Current();
    // The view installs the scene's values once; tests may install their own or reset to null.
    static void Install(std::shared_ptr<const QSegmentConfig> config);
};
