#pragma once

#include "Classes/Data/QuestDetailData.h"
#include "engine/core/Color.h"

/// One entry of the stage select: a name, its colours and its stages. Only the stages have anything to save.
class QuestData : public BaseData {
public:
    static QuestData* create() { return engine::make<QuestData>(); }
    /// Null for an id below 1. An id that the table lacks is an assertion, and gives a quest without stages.
    static QuestData* create(int id);

    QuestData() : BaseData("questData") {}

    void loadData() override;
    void saveData(bool write) override;

    void setData(int identifier, const std::string& name, int timeBonusRate, engine::Color color, bool coverEneble,
                 engine::Color coverColor);

    int getIdentifier() const { return _identifier; }
    void setIdentifier(int value) { _identifier = value; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& value) { _name = value; }
    engine::Color getColor() const { return _color; }
    void setColor(engine::Color value) { _color = value; }
    /// Whether the battle lays a veil of the cover colour over the stage.
    bool getCoverEneble() const { return _coverEneble; }
    void setCoverEneble(bool value) { _coverEneble = value; }
    engine::Color getCoverColor() const { return _coverColor; }
    void setCoverColor(engine::Color value) { _coverColor = value; }
    float getTimeBonusRate() const { return _timeBonusRate; }
    void setTimeBonusRate(float value) { _timeBonusRate = value; }

    const engine::RefVector<QuestDetailData>& getDetailArr() const { return _detailArr; }
    /// Null when the quest has no such stage.
    QuestDetailData* getDetailDataAtId(int detailId) const;

    // True when it is of any stage.
    bool getIsOpen() const;
    bool getIsNew() const;

    // Summed over the stages; the maximum over the open ones only.
    int getPlayCnt() const;
    int getStarCnt() const;
    int getStarCntMax() const;

    /// Extra gold for a clear that earned `money` with so many seconds to spare.
    static int getTimeBonus(int money, double timeLeft);

private:
    void addStages(int ordinaryStageCnt);

    int _identifier = 0;
    std::string _name;
    engine::Color _color = engine::kBlack;
    bool _coverEneble = false;
    engine::Color _coverColor = engine::kBlack;
    float _timeBonusRate = 0;
    engine::RefVector<QuestDetailData> _detailArr;
};
