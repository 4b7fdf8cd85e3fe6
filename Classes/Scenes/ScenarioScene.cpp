/*
 * Turns a scenario id into a story layer and shows it, over a battle background where the story
 * names one. A constant table pairs ids with functions that build layers. hasStory consults that
 * table without building anything, while init reads the id from AppData, builds the matching layer
 * and attaches it. The id must therefore be stored in AppData before the scene is made, as
 * ZQVGameScene does when it leaves for a story.
 */
#include "Classes/Scenes/ScenarioScene.h"

#include <algorithm>

#include "Classes/Data/AppData.h"
#include "Classes/Layers/battle/GameBgLayer.h"
#include "Classes/Layers/story/ApproachScenarioLayers.h"
#include "Classes/Layers/story/Ep1Ending1ScenarioLayer.h"
#include "Classes/Layers/story/Ep1Ending2ScenarioLayer.h"
#include "Classes/Layers/story/Ep1Opening1ScenarioLayer.h"
#include "Classes/Layers/story/Ep1SecretScenarioLayer.h"
#include "Classes/Layers/story/Ep3Ending1ScenarioLayer.h"
#include "Classes/Layers/story/Ep3Ending2ScenarioLayer.h"
#include "Classes/Layers/story/Ep3Ending3ScenarioLayer.h"
#include "Classes/Layers/story/Ep3EndlessScenarioLayer.h"
#include "Classes/Layers/story/HeadmanScenarioLayers.h"
#include "Classes/Layers/story/Quest0ScenarioLayer.h"
#include "Classes/Layers/story/Quest10ScenarioLayer.h"
#include "Classes/Layers/story/Quest15ScenarioLayer.h"
#include "Classes/Layers/story/Quest20ScenarioLayer.h"
#include "Classes/Layers/story/StandardScenarioLayers.h"
#include "Classes/Layers/story/VistaScenarioLayers.h"
#include "Classes/Utils/OsUtils.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Gives the layer types one common function signature, so that the table can hold plain function
// pointers and a layer is made only when its row is picked.
template <class Story>
ScenarioLayer* build() {
    return make<Story>();
}

// A new story needs a row in the table; without one hasStory answers false and init asserts.
struct StoryRow {
    // A plain number is the quest's own id, which a finished battle hands on unchanged as its
    // scenario id. Ids must be unique, since the search stops at the first match.
    int id;
    ScenarioLayer* (*build)();
};

// In the order of the tale.
// clang-format off
constexpr StoryRow kStories[] = {
    {ScenarioId::kEp1Opening,     build<Ep1Opening1ScenarioLayer>},
    {ScenarioId::kPrologueEnd,    build<Quest0ScenarioLayer>},
    { 1,                          build<Quest1ScenarioLayer>},
    { 2,                          build<Quest2ScenarioLayer>},
    { 3,                          build<Quest3ScenarioLayer>},
    { 4,                          build<Quest4ScenarioLayer>},
    { 5,                          build<Quest5ScenarioLayer>},
    { 6,                          build<Quest6ScenarioLayer>},
    { 7,                          build<Quest7ScenarioLayer>},
    { 8,                          build<Quest8ScenarioLayer>},
    { 9,                          build<Quest9ScenarioLayer>},
    {ScenarioId::kEp1CastleVista, build<Quest9_2ScenarioLayer>},
    {10,                          build<Quest10ScenarioLayer>},
    {ScenarioId::kEp1Ending1,     build<Ep1Ending1ScenarioLayer>},
    {ScenarioId::kEp1Ending2,     build<Ep1Ending2ScenarioLayer>},
    {ScenarioId::kBasement,       build<Ep1SecretScenarioLayer>},

    {ScenarioId::kEp2Opening,     build<Ep2Opening1ScenarioLayer>},
    {11,                          build<Quest11ScenarioLayer>},
    {12,                          build<Quest12ScenarioLayer>},
    {13,                          build<Quest13ScenarioLayer>},
    {14,                          build<Quest14ScenarioLayer>},
    {15,                          build<Quest15ScenarioLayer>},

    {ScenarioId::kEp3Opening,     build<Ep3Opening1ScenarioLayer>},
    {16,                          build<Quest16ScenarioLayer>},
    {17,                          build<Quest17ScenarioLayer>},
    {18,                          build<Quest18ScenarioLayer>},
    {19,                          build<Quest19ScenarioLayer>},
    {ScenarioId::kEp3CastleVista, build<Quest19_2ScenarioLayer>},
    {20,                          build<Quest20ScenarioLayer>},
    {ScenarioId::kEp3Ending1,     build<Ep3Ending1ScenarioLayer>},
    {ScenarioId::kEp3Ending2,     build<Ep3Ending2ScenarioLayer>},
    {ScenarioId::kEp3Ending3,     build<Ep3Ending3ScenarioLayer>},
    {ScenarioId::kPassage,        build<Ep3EndlessScenarioLayer>},
};
// clang-format on

const StoryRow* findStory(int id) {
    // Compares the id field of the rows in turn. The table has static storage, so the pointer
    // returned stays valid for the whole run.
    const StoryRow* row = std::ranges::find(kStories, id, &StoryRow::id);
    return row == std::end(kStories) ? nullptr : row;
}

}  // namespace

bool ScenarioScene::hasStory(int scenarioId) {
    return findStory(scenarioId) != nullptr;
}

bool ScenarioScene::init() {
    if (!BaseScene::init()) return false;

    const int id = AppData::sharedInstance()->getLastScenarioId();
    const StoryRow* row = findStory(id);
    // Null covers both an id without a row and a layer that could not be made; both end in the
    // assertion below.
    if (ScenarioLayer* story = row ? row->build() : nullptr) {
        addChild(story, kTagStory, kTagStory);
        // A negative quest id means that the story does without a battle background; 0 is a valid
        // id and gets one.
        if (const int questId = story->getBgQuestId(); questId >= 0) {
            // Added after the story yet drawn behind it, because kTagBackground is 0 and kTagStory
            // is 1.
            story->setBgDelegate(addChild(GameBgLayer::create(questId), kTagBackground, kTagBackground));
        }
    } else {
        assertionFailed(kUnsupportedId);
    }

    // Reached after the assertion branch too, so an unsupported id is still reported, and init
    // still succeeds.
    OsUtils::sharedUtils()->sendAnalyticsScene("ScenarioView");
    OsUtils::sharedUtils()->sendAnalyticsEvent("Scenario", "PLay", std::to_string(id), 0);
    return true;
}
