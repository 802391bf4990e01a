#pragma once
#include <string>

// One row of the simulated leaderboard; row 0 is the player.
class SeasonRankInfo {
public:
    explicit SeasonRankInfo(int index);

    int Rank() const { return m_rank; }
    void SetRankValue(int value);
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& value);
    int Exp() const { return m_exp; }
    void SetExp(int value);
    // An empty name keeps the current one.
    void SetRank(const std::string& name, int rank, int exp);

    const int index;

private:
    std::string Key(const char* word) const { return std::string(word) + "_" + std::to_string(index); }

    int m_rank = 0;
    std::string m_name;
    int m_exp = 0;
};
