#include "content/kitchen/GameScene.h"
#include "content/ui/Notification.h"

#include <memory>
#include <string>
#include <vector>

#include "audio/ToluPlaceMusic.h"
#include "audio/ToluSceneSfxManager.h"
#include "characters/TChBuilderConfigLoader.h"
#include "content/BotHand.h"
#include "content/characters/CustomerTemplate.h"
#include "content/kitchen/IngredButton.h"
#include "content/kitchen/EndingAutoPlayer.h"
#include "content/kitchen/KitchenAutoPlayer.h"
#include "content/kitchen/KitchenAmbience.h"
#include "content/kitchen/KitchenDecor.h"
#include "content/kitchen/KitchenEnding.h"
#include "content/kitchen/KitchenHud.h"
#include "content/kitchen/KitchenLayout.h"
#include "content/ui/Sprites.h"
#include "content/ui/Screen.h"
#include "content/ui/Widgets.h"
#include "content/kitchen/KitchenPeople.h"
#include "content/kitchen/KitchenRoundRunner.h"
#include "content/kitchen/OrderBubble.h"
#include "content/kitchen/ServingTray.h"
#include "content/kitchen/PlaceMusic.h"
#include "core/NEngine.h"
#include "core/SceneStarter.h"
#include "input_ui/NParticlePool.h"
#include "input_ui/NTappableUI.h"
#include "kitchen/game/TBQGameTutorFinger.h"
#include "kitchen/game/TKGameTray.h"
#include "platform/particles/ParticleSystem.h"
#include "kitchen/game/TKMGameController.h"
#include "kitchen/game/TKMGameHudIngred.h"
#include "kitchen/game/TKMGamePause.h"
#include "kitchen/game/ToluCookNotif.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/ToluSceneLoader.h"

namespace content {
namespace {

using platform::SceneObject;
using tolu::kitchen::mirel::TKMGameController;

// Pauses the round once, at the scene's frame `frame` (counted from its first update).
class PauseAtFrame : public platform::Component {
 public:
  TKMGameController* controller = nullptr;
  std::uint64_t frame = 0;

 protected:
  void Update(float dt) override {
    (void)dt;
    if (controller != nullptr && ++_frames == frame) controller->Pause();
  }

 private:
  std::uint64_t _frames = 0;
};

// The camera keeps the kitchen's central 1440 pixels (14.4 units) in view and never shows less than
// the reference height: 16:9 and wider see the whole height and more of the sides, narrower screens
// than 4:3 see a little more above and below.
platform::Camera& AddCamera(platform::Scene& scene) {
  return ui::AddSceneCamera(scene, kKitchenHalfHeight, {0.99F, 0.91F, 0.82F, 1.0F}, 14.4F);
}

platform::SpriteRenderer& AddDecor(SceneObject& parent, const char* name, platform::Vec3 at, int order) {
  SceneObject& obj = parent.GetScene().CreateObject(name, &parent);
  obj.GetTransform().SetLocalPosition(at);
  auto& sr = obj.AddComponent<platform::SpriteRenderer>();
  sr.sortingOrder = order;
  return sr;
}

// Leaves the round for scene: through the scene loader's overlay when the engine has one.
void LeaveRound(const std::string& target) {
  platform::SceneManager* scenes = platform::SceneManager::Active();
  if (scenes == nullptr) return;
  nuvo::NEngine* engine = nuvo::NEngine::Instance();
  if (auto* loader = engine != nullptr ? engine->GetSystem<tolu::NTaskQueue>(true) : nullptr) {
    nuvo::NCoreExt::LoadScene(*loader, target);
  } else {
    scenes->LoadScene(target);
  }
}

// A burst of the serve moment and of a landing ingredient: count particles of the sprite at path,
// thrown out over the cone about `up` at speed, living life seconds, growing by grow as they fade.
struct BurstDef {
  const char* name = "Burst";
  const char* path = "fx/puff";
  int count = 8;
  platform::RandomRange life{0.4F, 0.55F};
  platform::RandomRange speed{1.5F, 3.0F};
  float cone = 360.0F;
  float gravity = 0.0F;
  platform::RandomRange size{0.4F, 0.6F};
  float grow = 1.5F;
  platform::Color color = platform::Color::White();
  int order = kSortBubble + 45;
};

platform::TemplatePtr BurstTemplate(const BurstDef& def) {
  return platform::Template::Create(def.name, [def](SceneObject& root) {
    auto& ps = root.AddComponent<platform::ParticleSystem>();
    ps.duration = def.life.max;
    ps.maxParticles = def.count;
    ps.burstCount = def.count;
    ps.startLifetime = def.life;
    ps.startSpeed = def.speed;
    ps.coneAngle = def.cone;
    ps.gravity = def.gravity;
    ps.startSize = def.size;
    ps.endSizeScale = def.grow;
    ps.startColor = def.color;
    ps.endColor = {def.color.r, def.color.g, def.color.b, 0.0F};
    ps.rotationSpeed = {-120.0F, 120.0F};
    ps.sprite = ui::LoadSprite(def.path, "kitchen effect");
    ps.sortingOrder = def.order;
    ps.simulationSpace = platform::SimulationSpace::World;
  });
}

// The kitchen's pooled effects: the puff where an ingredient lands, the customer's cheer of hearts and
// stars, the sparkles of a perfect order.
nuvo::NParticlePool& BuildKitchenFx(platform::Scene& scene) {
  auto& pool = scene.CreateObject("Fx").AddComponent<nuvo::NParticlePool>();
  const BurstDef puff{.name = "Puff", .count = 7, .speed = {0.8F, 1.6F}, .size = {0.35F, 0.5F},
                      .color = {1.0F, 1.0F, 1.0F, 0.9F}};
  const BurstDef hearts{.name = "Cheer", .path = "ui/heart", .count = 9, .life = {0.8F, 1.0F}, .speed = {3.0F, 4.5F},
                        .cone = 110.0F, .gravity = 6.0F, .size = {0.5F, 0.8F}, .grow = 1.1F};
  const BurstDef sparkles{.name = "Sparkle", .path = "fx/sparkle", .count = 12, .life = {0.6F, 0.9F},
                          .speed = {1.5F, 3.5F}, .size = {0.35F, 0.6F}, .grow = 0.6F,
                          .color = {1.0F, 0.95F, 0.6F, 1.0F}};
  pool.templates.push_back({BurstTemplate(puff), tolu::kitchen::mirel::TKGameTray::FxPuff, 3, true});
  pool.templates.push_back({BurstTemplate(hearts), TKMGameController::FxCheer, 1, true});
  pool.templates.push_back({BurstTemplate(sparkles), TKMGameController::FxSparkle, 1, true});
  return pool;
}

}  // namespace

void BuildGame(platform::Scene& scene, const GameSceneOptions& options) {
  platform::Camera& camera = AddCamera(scene);

  // The world: the restaurant, the people, the counter in front of them, the tray and the bubble.
  SceneObject& world = scene.CreateObject("Kitchen");
  auto& decor = scene.CreateObject("Decor").AddComponent<KitchenDecor>();
  decor.srBackground = &AddDecor(world, "Background", {0.0F, 0.0F, 0.0F}, kSortBackground);
  tolu::kitchen::mirel::TKGameChef& chef = BuildChef(world);
  SceneObject& customers = BuildCustomerStand(world);
  decor.srCounter = &AddDecor(world, "Counter", kCounterPosition, kSortCounter);
  decor.ambience = &scene.CreateObject("Ambience", &world).AddComponent<KitchenAmbience>();
  decor.ambience->camera = &camera;
  tolu::kitchen::mirel::TKGameTray& tray = BuildTray(world);
  tolu::kitchen::mirel::TKMGameBubble& bubble = BuildOrderBubble(world);

  // The UI: buttons, HUD, pause panel, notification box, tutorial finger.
  platform::Canvas& canvas = ui::AddCanvas(scene, camera);
  SceneObject& ui = canvas.Owner();
  std::vector<tolu::kitchen::mirel::TKMGameHudIngred*> buttons;
  for (int i = 0; i < kIngredColumns * kIngredRows; ++i) buttons.push_back(&BuildIngredButton(ui, i));

  SceneObject& controllerObj = scene.CreateObject("GameController");
  auto& controller = controllerObj.AddComponent<TKMGameController>();
  const KitchenHud hud = BuildKitchenHud(ui, [&controller] { controller.Pause(); });
  tolu::kitchen::mirel::TKMGamePause& pause = BuildPausePanel(ui, [&controller] { controller.Resume(); });
  pause.loadScene = LeaveRound;
  tolu::ToluCookNotif& notif = ui::AddNotification(ui);
  tolu::kitchen::mirel::TBQGameTutorFinger& finger = BuildTutorFinger(ui);
  RegisterKitchenHudTemplates();
  RegisterKitchenEndingTemplates();

  controller.characterConfig = tolu::charbuilding::TChBuilderConfigLoader::Load();
  controller.renderCamera = &camera;
  controller.customerTemplate = CustomerTemplate();
  controller.parentCustomer = &customers;
  controller.maxCustomer = 4;
  controller.hudIngreds = buttons;
  controller.bubbleOrder = &bubble;
  controller.chef = &chef;
  controller.tray = &tray;
  controller.txtLevel = hud.txtLevel;
  controller.hudCustomer = hud.customers;
  controller.hudTimer = hud.timer;
  controller.hudCoins = hud.coins;
  controller.rootCanvas = &canvas.GetRectTransform();
  controller.pause = &pause;
  controller.txtIntro = hud.txtIntro;
  controller.tutorFinger = &finger;
  // The bot plays as a player who has learnt.
  controller.teach = !options.autoplay;
  decor.levelFill = hud.levelFill;
  decor.buttons = buttons;

  // The scene's effects, on a source of their own.
  SceneObject& sfxObj = scene.CreateObject("SceneSfx");
  auto& sfx = sfxObj.AddComponent<tolu::ToluSceneSfxManager>();
  sfx.audioSource = &sfxObj.AddComponent<platform::AudioSource>();
  sfxObj.AddComponent<tolu::ToluPlaceMusic>().choose = KitchenMusic;

  nuvo::NParticlePool& fx = BuildKitchenFx(scene);

  auto& runner = scene.CreateObject("Rounds").AddComponent<KitchenRoundRunner>();
  runner.controller = &controller;
  runner.rounds = options.rounds;
  // A bot going through the whole game leaves each ending for the select scene with its own taps;
  // then the runner only counts the rounds and ends the run. Otherwise the runner replays the kitchen.
  const bool wholeGame = options.autoplay && options.toSelect;
  runner.replay = options.autoplay && !wholeGame;
  runner.reload = !wholeGame;
  runner.quit = options.quit;
  runner.roundsPlayed = options.roundsPlayed;
  if (options.pauseAt > 0) {
    auto& pauser = scene.CreateObject("PauseAt").AddComponent<PauseAtFrame>();
    pauser.controller = &controller;
    pauser.frame = options.pauseAt;
  }
  if (options.autoplay) {
    auto& bot = scene.CreateObject("AutoPlayer").AddComponent<KitchenAutoPlayer>();
    bot.controller = &controller;
    bot.mistakes = options.mistakes;
    bot.injectPointer = options.injectPointer;
    if (options.touch) bot.pointerId = 0;
    if (wholeGame) {
      auto& hand = scene.CreateObject("EndingAutoPlayer").AddComponent<EndingAutoPlayer>();
      hand.choice = EndingAutoPlayer::Choice::Home;
      hand.injectPointer = options.injectPointer;
      hand.pointerId = bot.pointerId;
      hand.rounds = options.rounds;
      hand.roundsPlayed = options.roundsPlayed;
    }
    auto& closer = scene.CreateObject("AdAutoCloser").AddComponent<AdAutoCloser>();
    closer.injectPointer = options.injectPointer;
    closer.pointerId = bot.pointerId;
  }

  // Controllers in the order they are initialised: the sound player, the effects and the notification
  // box first, since the round and its pieces look them up.
  auto& starter = scene.CreateObject("SceneStarter").AddComponent<nuvo::SceneStarter>();
  starter.m_sceneControllerObjs = {&sfxObj, &fx.Owner(), &notif.Owner(), &decor.Owner(), &controllerObj};
}

}  // namespace content
