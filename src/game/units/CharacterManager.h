// The roster: one working record for each survivor of the tables, recruited or not. The saved state in those records
// belongs to the player record, so a change made through the roster is in the next save.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/Singleton.h"
#include "game/units/CharacterData.h"

namespace vosk {

struct Sprite;

class CharacterManager : public Singleton<CharacterManager> {
 public:
  using Survivors = SharedList<CharacterData>;

  struct AnimationSpriteData {
    int id = 0;
    List<const Sprite*> forwardSprite;
    const Sprite* bedSprite = nullptr;
    const Sprite* faceSprite = nullptr;
  };

  List<AnimationSpriteData> animationSpriteDatas;
  // The price of the level-up from each level; it ends at the highest level.
  List<int> levelupCosts;
  OrderedMap<int, std::shared_ptr<CharacterData>> characterDatas;

  void SetData(const GameData& gameData, const PlayerData& playerData);
  // Null for an id that is not in the roster.
  std::shared_ptr<CharacterData> GetData(int id) const { return characterDatas.ValueOr(id); }
  // Never null: such an id gives a new record of level 1.
  std::shared_ptr<CharacterData> GetCharacterData(int id) const;
  void UpdateData(std::shared_ptr<CharacterData> data);

  // The recruited.
  Survivors GetCurrentCharacters() const;
  Survivors GetBuildAvailableCharacters() const;
  Survivors GetHealAvailableCharacters() const;
  Survivors GetHealWaitCharacters() const;
  Survivors GetHealingCharacters() const;
  Survivors GetDeployAvailableCharacter() const;
  // Frees the builders of finished buildings.
  void CheckBuildingCharacters();

  // Equipment counts from the next level-up on.
  void CharacterEquipItem(int id, CharacterItemType type, int level);
  void CharacterUnEquipItem(int id, CharacterItemType type);
  void CharacterLevelup(int id);

  void HealCharacterUseHPPack(std::shared_ptr<CharacterData> data);
  bool HealCharacter(const CharacterData& data, int food);
  void RemoveHealWaitCharacter(const CharacterData& data);
  std::shared_ptr<CharacterData> CompleteHealCharacter(int id) const { return GetData(id); }
  std::shared_ptr<CharacterData> CoinCompleteHeal(int id) const { return GetData(id); }

  // Empty or null for an id without pictures.
  List<const Sprite*> GetAnimationSprites(int id) const { return SpritesOf(id).forwardSprite; }
  const Sprite* GetBedSprite(int id) const { return SpritesOf(id).bedSprite; }
  const Sprite* GetFaceSprite(int id) const { return SpritesOf(id).faceSprite; }
  std::string GetCharacterName(int id) const;
  std::string GetCharacterDesc(int id) const;

 private:
  Survivors WithIds(const List<int>& ids) const;
  AnimationSpriteData SpritesOf(int id) const;
};

}  // namespace vosk
