/*
 * Plain values that JsonMgr writes through member pointers. The initialisers hold until
 * JsonMgr::Init applies its own default texts or stored ones, so a changed default has to be
 * changed in both places.
 */
#pragma once

// The feature switches and tuning values, with their built-in defaults.
struct JsonInfo {
    // A percentage: 30 admits draws 0 to 29 to the tests, 0 admits none.
    float AB_test_users = 100.0f;
    bool farm_build_enable = true;
    bool tip_enable = true;
    bool check_internet = false;
    bool new_balance = true;
    bool extra_upgrade_enable = true;
    bool achievement_enable = true;
    bool floor_prestige_enable = true;
    bool floor_card_enable = true;
    bool new_prestige_enable = false;
    bool prestige_limit = true;
    bool reborn_enable = false;
    bool manager_card_enable = false;
    bool interad_cd_enable = false;
    bool floor2_new_cost_enable = false;
    bool new_world_tip_enable = true;
    bool features_limit_enable = true;
    bool new_map_enable = true;
    float floor_unlock_cost_mul = 1.0f;
    float ad_reward_mul = 0.666f;
    bool farm_animal_building_enable = true;
    bool limit_notads_enable = true;
    bool new_farm_enable = true;
    bool notads_push_enable = true;
    bool limit_reward_count_enable = true;
    bool farm_book_enable = true;
};
