/*
 * Joins each table row with the saved state of the same id, and answers who is free for building,
 * healing or deployment by filtering the recruited. Changes to saved state and to the patient
 * lists go mostly through GameManager, after which the roster's records are brought into step.
 * SetData fills the roster, so the lists stay empty until it has run.
 */
#include "game/units/CharacterManager.h"

#include "engine/content/Describe.h"
#include "game/battle/DeployManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupLevelup.h"
#include "game/town/BuildingManager.h"
#include "game/town/TownManager.h"

namespace vosk {
namespace {

using Survivors = CharacterManager::Survivors;

// Expects a recruited survivor, since the saved state is read without a null check. A 0 in both
// fields means no assignment.
bool IsIdle(const CharacterData& survivor) {
  return survivor.currentData->building == 0 && survivor.currentData->working == 0;
}

bool IsFit(const CharacterData& survivor) {
  return IsIdle(survivor) && survivor.currentData->currentHp > 0 && survivor.currentData->level > 0;
}

// Waiting for treatment counts as much as being treated.
bool IsPatient(const CharacterData& survivor) {
  const GameManager& game = GameManager::Instance();
  return game.GetHealWaitCharacters().Contains(survivor.id) || game.GetHealingCharacters().Contains(survivor.id);
}

// Works on its own copy of the list, so filtering leaves the roster alone. The test names whom to
// keep, hence the negation.
Survivors Where(Survivors survivors, auto test) {
  survivors.RemoveIf([&](const auto& survivor) { return !test(*survivor); });
  return survivors;
}

}  // namespace

RECORD(CharacterManager::AnimationSpriteData) { SETTINGS(id, forwardSprite, bedSprite, faceSprite); }
COMPONENT(CharacterManager, Component) { SETTINGS(animationSpriteDatas, levelupCosts); }

void CharacterManager::SetData(const GameData& gameData, const PlayerData& playerData) {
  characterDatas.clear();
  for (const auto& row : gameData.characterDatas) {
    // A row without saved state gets a null `currentData`, which is what marks a survivor as not
    // recruited.
    characterDatas[row->id] = std::make_shared<CharacterData>(row, playerData.characterDatas.ValueOr(row->id));
  }
  // The town comes last, so that it finds the roster complete.
  if (TownManager::HasInstance()) TownManager::Instance().UpdateCharacters();
}

// Falls back to the table row, and to an empty model if the table lacks the id too. The new record
// is not added to the roster, so changes made to it do not show up there.
std::shared_ptr<CharacterData> CharacterManager::GetCharacterData(int id) const {
  if (auto data = GetData(id)) return data;
  auto model = std::make_shared<CharacterModelData>();
  for (const auto& row : GameManager::Instance().gameData->characterDatas) {
    if (row->id == id) model = row;
  }
  return std::make_shared<CharacterData>(model, 1);
}

void CharacterManager::UpdateData(std::shared_ptr<CharacterData> data) {
  Util::Debug("CharacterManager.UpdateData   ", data->id);
  // Replaces an existing entry only; an unknown id is not added.
  if (auto* entry = characterDatas.Find(data->id)) *entry = std::move(data);
}

Survivors CharacterManager::GetCurrentCharacters() const {
  Survivors recruited;
  for (const auto& [id, data] : characterDatas) {
    if (data->currentData) recruited.push_back(data);
  }
  return recruited;
}

Survivors CharacterManager::GetBuildAvailableCharacters() const {
  return Where(GetCurrentCharacters(), [](const CharacterData& one) { return IsFit(one) && !IsPatient(one); });
}

// Unlike the builders' list, this one admits survivors at 0 health: 0 or 40 of 100 qualifies, 100
// of 100 does not.
Survivors CharacterManager::GetHealAvailableCharacters() const {
  return Where(GetCurrentCharacters(), [](const CharacterData& one) {
    return IsIdle(one) && one.currentData->currentHp < one.statData.hp && !IsPatient(one);
  });
}

Survivors CharacterManager::GetDeployAvailableCharacter() const {
  return Where(GetCurrentCharacters(), [](const CharacterData& one) {
    const bool deployed = DeployManager::HasInstance() && DeployManager::Instance().IsDeployCharacter(one.id);
    return IsFit(one) && !deployed && !GameManager::Instance().IsHealCharacter(one.id);
  });
}

Survivors CharacterManager::GetHealWaitCharacters() const {
  return WithIds(GameManager::Instance().GetHealWaitCharacters());
}

Survivors CharacterManager::GetHealingCharacters() const {
  return WithIds(GameManager::Instance().GetHealingCharacters());
}

// Keeps the order of `ids` and skips those the roster does not know.
Survivors CharacterManager::WithIds(const List<int>& ids) const {
  Survivors found;
  for (const int id : ids) {
    if (auto data = GetData(id)) found.push_back(std::move(data));
  }
  return found;
}

void CharacterManager::CheckBuildingCharacters() {
  for (const auto& survivor : GetCurrentCharacters()) {
    const auto building =
        BuildingManager::Instance().GetData(static_cast<Building::Type>(survivor->currentData->building));
    if (!building || building->currentData->state != Building::State::COMPLETE) continue;
    // Cleared before the calls below, so that the record they work from already shows a free
    // survivor.
    survivor->currentData->building = 0;
    if (TownManager::HasInstance()) TownManager::Instance().PatrolCharacter(survivor->id);
    GameManager::Instance().ReturnDeployCharacter(*survivor);
  }
}

void CharacterManager::CharacterEquipItem(int id, CharacterItemType type, int level) {
  const auto survivor = characterDatas.at(id);
  // Only the saved state is exchanged. The record stays the same object, and its `statData` is not
  // recomputed here.
  survivor->currentData = GameManager::Instance().CharacterEquipItem(id, type, level);
}

void CharacterManager::CharacterUnEquipItem(int id, CharacterItemType type) {
  const auto survivor = characterDatas.at(id);
  survivor->currentData = GameManager::Instance().CharacterUnEuqipItem(id, type);
}

void CharacterManager::CharacterLevelup(int id) {
  const auto before = characterDatas.at(id);
  if (!before->currentData) return;
  GameManager& game = GameManager::Instance();
  // Copied as a number before the call, because the level may be raised in the very object that
  // `before` points to, and the comparison below would then see no difference.
  const int level = before->currentData->level;
  const auto saved = game.LevelupCharacter(before->currentData);
  // No gain means no level-up took place, so nothing is saved and no popup opens.
  if (saved->level <= level) return;

  // A new record is built for the new stats, while `before` keeps the old ones alive for the popup
  // to compare.
  const auto after = std::make_shared<CharacterData>(before->modelData, saved);
  characterDatas[id] = after;
  // Filled up to the new maximum before SaveGame, so that the save includes it.
  saved->currentHp = after->statData.hp;
  game.SaveGame();
  PopupManager::Instance().Open<PopupLevelup>("levelup")->SetData(before->statData, after);
}

void CharacterManager::HealCharacterUseHPPack(std::shared_ptr<CharacterData> data) {
  // The pack is paid for first; if that fails, health stays as it was.
  if (!GameManager::Instance().UseResource(Resource::Type::HP_PACK, 1)) return;
  data->currentData->currentHp = data->statData.hp;
  if (DeployManager::HasInstance()) DeployManager::Instance().CharacterReplace(*data);
  // Must come last, as `data` is given away here.
  UpdateData(std::move(data));
}

bool CharacterManager::HealCharacter(const CharacterData& data, int food) {
  return GameManager::Instance().HealCharacter(data, food);
}

void CharacterManager::RemoveHealWaitCharacter(const CharacterData& data) {
  GameManager::Instance().RemoveHealWaitCharacter(data);
}

CharacterManager::AnimationSpriteData CharacterManager::SpritesOf(int id) const {
  const auto found = std::ranges::find(animationSpriteDatas, id, &AnimationSpriteData::id);
  return found == animationSpriteDatas.end() ? AnimationSpriteData{} : *found;
}

// Goes through GetCharacterData, so an id outside the roster does not lead to a null record.
std::string CharacterManager::GetCharacterName(int id) const {
  return TextManager::Get(GetCharacterData(id)->modelData->name);
}

// Id 7 looks up the text "CharacterDesc_7".
std::string CharacterManager::GetCharacterDesc(int id) const {
  return TextManager::Get(Util::Format("CharacterDesc_{0}", id));
}

}  // namespace vosk
