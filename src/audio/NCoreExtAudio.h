#pragma once
// The audio short-hands of the framework's core extensions: the audio system and its two managers,
// found through the engine. Each is nullptr when the engine has no audio system or the system no
// such manager. NCoreExt is a namespace so that other libraries add their own short-hands to it.

namespace nuvo {

class NEngine;
class NAudioSystem;
class NSfxManager;
class NBgmManager;

namespace NCoreExt {

NAudioSystem* GetAudioSystem(const NEngine& engine);
NSfxManager* GetSfxManager(const NEngine& engine);
NBgmManager* GetBgmManager(const NEngine& engine);

}  // namespace NCoreExt
}  // namespace nuvo
