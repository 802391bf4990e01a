#pragma once

class SeasonRankInfo;
namespace eng {
class GameObject;
class Text;
}  // namespace eng

// One leaderboard row; only the player's row shows its last move.
class SeasonRankView {
public:
    explicit SeasonRankView(eng::GameObject* _go);
    void Refresh();

    eng::GameObject* go;
    eng::GameObject* bgPlayer = nullptr;
    eng::Text* txtRank = nullptr;
    eng::Text* txtName = nullptr;
    eng::Text* txtPoints = nullptr;
    eng::Text* txtChange = nullptr;
    eng::GameObject* imgUp = nullptr;
    eng::GameObject* imgDown = nullptr;
    SeasonRankInfo* rankInfo = nullptr;
    bool isPlayer = false;
};
