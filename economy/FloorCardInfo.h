#pragma once

// A floor's card record: the picked animal variant and its price factors.
// Records are created by the floor-card feature; until then no floor holds one.
class FloorCardInfo {
public:
    explicit FloorCardInfo(int _floorID) : floorID(_floorID) {}

    int FloorCardID() const { return m_floorCardID; }
    float FloorCardProfit() const { return m_floorCardProfit; }
    float FloorCardExtraProfit() const { return m_floorCardExtraProfit; }
    float GetProfit() const { return (1 + m_floorCardProfit) * m_floorCardExtraProfit; }
    void SetAniamlModel(int animalID) { m_floorCardID = animalID; }
    void ResetData() {
        m_floorCardID = 0;
        m_floorCardProfit = 0;
        m_floorCardExtraProfit = 1;
    }

    int floorID;
    int m_floorCardID = 0;
    float m_floorCardProfit = 0;
    float m_floorCardExtraProfit = 1;
};
