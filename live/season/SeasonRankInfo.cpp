/*
 * Mirrors one leaderboard row in LocalSave: the constructor loads rank, name and exp, and each
 * setter writes its value back at once. The keys end in the row index, so row 2 uses
 * SEASON_RANK_2, SEASON_RANK_NAME_2 and SEASON_RANK_EXP_2.
 */
#include "live/season/SeasonRankInfo.h"

#include "framework/save/LocalSave.h"

SeasonRankInfo::SeasonRankInfo(int _index) : index(_index) {
    m_rank = LocalSave::GetInt(Key("SEASON_RANK"), 0);
    m_name = LocalSave::GetString(Key("SEASON_RANK_NAME"), "");
    m_exp = LocalSave::GetInt(Key("SEASON_RANK_EXP"), 0);
}

void SeasonRankInfo::SetRankValue(int value) {
    m_rank = value;
    LocalSave::SetInt(Key("SEASON_RANK"), value);
}

void SeasonRankInfo::SetName(const std::string& value) {
    m_name = value;
    LocalSave::SetString(Key("SEASON_RANK_NAME"), value);
}

void SeasonRankInfo::SetExp(int value) {
    m_exp = value;
    LocalSave::SetInt(Key("SEASON_RANK_EXP"), value);
}

void SeasonRankInfo::SetRank(const std::string& name, int rank, int exp) {
    if (!name.empty()) SetName(name);
    SetRankValue(rank);
    SetExp(exp);
}
