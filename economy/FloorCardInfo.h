#pragma once
#include <optional>
#include <vector>

#include "framework/refdata/AnimalType.h"

class RefFloor;

// One candidate of a card pick: an animal variant, its price bonus, turned face up or not.
struct FloorCardData {
    int cardID = 0;
    float profit = 0;
    bool open = false;
};

// A floor's card record: the picked animal variant, its price factors and its weight in
// the rainbow-egg draw.
class FloorCardInfo {
public:
    static constexpr float minProb = 0.0625f;

    explicit FloorCardInfo(const RefFloor* row);

    void InitData();
    void ResetAll() { InitData(); }
    void CheckCanUseCardID();
    // A closed candidate turned face up, drawn uniformly; none when all are open.
    FloorCardData* RandomCard();
    bool CanPickAgain() const;
    void Use(const FloorCardData& data);
    float GetProfit() const { return (1 + m_floorCardProfit) * m_floorCardExtraProfit; }
    void SetExtraProfit(int cardID, float profit);
    void SetAniamlModel(int animalID);
    void ResetData();

    int FloorCardID() const { return m_floorCardID; }
    float FloorCardProfit() const { return m_floorCardProfit; }
    float FloorCardProb() const { return m_floorCardProb; }
    float FloorCardExtraProfit() const { return m_floorCardExtraProfit; }
    void SetFloorCardID(int value);
    void SetFloorCardProfit(float value);
    void SetFloorCardProb(float value);
    void SetFloorCardExtraProfit(float value);

    int floorID;
    const RefFloor* refFloor;
    bool canGetCard;
    std::optional<AnimalType> animalType;
    int nextFloorID = 0;
    int nextFactoryCurFloorID = 0;
    int nextFactoryNextFloorID = 0;
    std::vector<FloorCardData> cardList;

    int m_floorCardID = 0;
    float m_floorCardProfit = 0;
    float m_floorCardProb = 1;
    float m_floorCardExtraProfit = 1;

private:
    void InitNeighbours();
    void FillNewMap(int previousCard);
    void FillOldMap(int previousCard);
};
