// Shows frames in turn on its object's sprite renderer or image. It plays while enabled, and stops by disabling itself.
#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class Image;
class SpriteRenderer;
struct Sprite;

class UI2DSpriteAnimation : public Component {
 public:
  int frameIndex = 0;
  int framerate = 20;  // negative plays backwards, 0 holds the frame
  bool ignoreTimeScale = true;
  bool loop = true;
  List<const Sprite*> frames;
  bool pixelPerfect = false;  // sizes an image to each frame

  bool isPlaying() const { return Enabled(); }
  // Goes on from the frame shown; a one-shot that has ended starts over.
  void Play();
  void Pause() { SetEnabled(false); }
  // Shows the first frame without starting.
  void ResetToBeginning();
  // Plays these frames from the first, unless it is playing them already.
  void Show(List<const Sprite*> newFrames);

 private:
  void OnStart() override { Play(); }
  void OnFrame() override;

  double Now() const;
  int FirstFrame() const;
  void ShowFrame();

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Image> mImage;
  double mUpdate = 0;  // when the next frame is due
};

}  // namespace vosk
