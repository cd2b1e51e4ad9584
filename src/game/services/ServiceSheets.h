// Shows the services' sheets on a canvas over everything else, one at a time and in real time. The game's popups and
// its tutorial know nothing of them, and while one is up the back key is its own.
#pragma once

#include <optional>
#include <string>

#include "game/presentation/CustomList.h"
#include "platform/Sheets.h"

namespace vosk {

class Image;
class Text;
struct Sprite;

// A line of a sheet's list.
struct SheetLine {
  const Sprite* picture = nullptr;  // the row's own when null
  std::string name;
  std::string detail;
  std::string value;
  float progress = 0;
  int index = 0;
};

class SheetRow : public ListItem<SheetLine> {
 public:
  Ref<Image> picture;
  Ref<Text> nameText;
  Ref<Text> detailText;
  Ref<Text> valueText;
  Ref<Image> gauge;  // optional, as is the next
  Ref<SceneObject> doneObj;

  void SetData(const SheetLine& line) override;

 private:
  // A copy's cover that turns out to be no picture gives way to the row's own, as if the copy had none.
  void OnLateFrame() override;

  std::optional<const Sprite*> ownPicture;  // as the template has it, taken before any line's
};

// The root of a sheet's template; each sheet sets the references that it has a use for.
class Sheet : public CustomList<SheetLine> {
 public:
  Ref<Text> titleText;
  Ref<Text> messageText;
  Ref<Text> valueText;
  Ref<Image> gauge;
  Ref<SceneObject> emptyObj;
  Ref<SceneObject> askObj;  // optional, with the next: a question over the sheet
  Ref<Text> askText;

  std::function<void(bool accepted)> answer;

  void Accept() { Finish(true); }
  void Cancel() { Finish(false); }
  // Counts down, and accepts at the end.
  Routine Play(float seconds);
  // Does `yes` only once the player has said so; a no leaves the sheet as it was.
  void Ask(const std::string& question, std::function<void()> yes);
  void AnswerYes();
  void AnswerNo();
  // Fills only the rows in view, each from `lineAt` as it comes into view, so that a list of any length opens at once
  // and scrolls without a stall. The rows stand in the column of a `RowLayout`.
  void ShowLines(int count, std::function<SheetLine(int index)> lineAt);

 private:
  void Finish(bool accepted);
  Routine FollowScroll();
  void FillWindow();

  std::function<void()> onYes;
  std::function<SheetLine(int)> lineOf;
  int lineCount = 0;
  int windowFirst = -1;  // the line in the first row
  int windowCount = 0;
  float rowStep = 0;  // a row and the space after it
  float paddingTop = 0;
  float paddingBottom = 0;
};

class ServiceSheets : public Component, public Sheets {
 public:
  // An achievement or a leaderboard as the service lists it.
  struct Listing {
    std::string id;
    std::string name;  // text keys
    std::string detail;
    const Sprite* picture = nullptr;
    int steps = 0;  // that unlock an achievement
  };

  float clipSeconds = 8;
  List<Listing> achievements;
  List<Listing> leaderboards;

  void PlayClip(std::function<void(bool)> done) override;
  void AskSignIn(std::function<void(bool)> done) override;
  void ChooseSnapshot(const std::string& title, const SnapshotShelf& snapshots,
                      std::function<void(const SnapshotChoice&)> done) override;
  void ShowAchievements(const TallyReader& steps) override;
  void ShowLeaderboards(const TallyReader& scores) override;
  void ShowShared(const std::string& title, const std::string& text, bool copied) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  // Cancels the sheet before it.
  Sheet& Present(const std::string& name, std::function<void(bool)> answer = {});
  bool IsShowing() const { return current && current->IsActive(); }

  Ref<Sheet> current;
};

}  // namespace vosk
