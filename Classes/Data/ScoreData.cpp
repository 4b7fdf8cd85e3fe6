/*
 * Folds each play into a record, with best and total score capped both when a play is added and
 * when a save is read; the last score, last combo and sort type are not saved, so create has to be
 * given the sort type again.
 */
#include "Classes/Data/ScoreData.h"

#include "Classes/Utils/Saturating.h"

ScoreData* ScoreData::create(int identifier, int decimal, ScoreSortType sortType) {
    if (identifier < 1) return nullptr;
    ScoreData* record = create();
    record->addIdToKeyPrefix(identifier);
    record->_identifier = identifier;
    record->_decimal = decimal;
    record->_sortType = sortType;
    return record;
}

BaseData::SavedFields ScoreData::savedFields() {
    return {
        {"playCnt", &_playCnt},
        {"bestScore", &_bestScore},
        {"totalScore", &_totalScore},
        {"bestCombo", &_bestCombo},
    };
}

void ScoreData::loadData() {
    BaseData::loadData();
    _bestScore = std::min(_bestScore, kScoreMax);
    _totalScore = std::min(_totalScore, kTotalScoreMax);
}

// A score of 0 or below still counts as a play and becomes the last score, but leaves best and
// total alone.
void ScoreData::updateScore(double score) {
    _playCnt = saturatingAdd(_playCnt, 1);
    _lastScore = std::min(score, kScoreMax);
    _bestScore = compareScore(_bestScore, _lastScore, _sortType);
    if (_lastScore > 0) _totalScore = std::min(_totalScore + _lastScore, kTotalScoreMax);
}

void ScoreData::updateScore(double score, int combo) {
    updateScore(score);
    _lastCombo = combo;
    _bestCombo = static_cast<int>(compareScore(_bestCombo, combo, ScoreSortType::HigherWins));
}

double ScoreData::compareScore(double current, double candidate, ScoreSortType sortType) {
    if (candidate <= 0) return current;
    switch (sortType) {
        case ScoreSortType::HigherWins: return std::max(current, candidate);
        // With a best of 0, a first 12.5 is taken as it is, since min would keep the 0 for good; a
        // later 11 then replaces it.
        case ScoreSortType::LowerWins: return current == 0 ? candidate : std::min(current, candidate);
    }
    return current;
}
