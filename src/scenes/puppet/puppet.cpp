/*
 * Builds a puppet as a tree of objects and returns the handles that a template wires up. The
 * character model comes first in every role, because later steps look up sockets by name in it and
 * hang shadows on a root that must already have its animator. The role then picks the props and
 * the components that work on them at run time. Those components take their handles as they are
 * built, so the parts they read must be filled in by then.
 */
#include "scenes/puppet/puppet.h"

#include <string>

#include <fmt/format.h>

#include "engine/render/model.h"
#include "scenes/puppet/controllers.h"
#include "scenes/puppet/stagecraft.h"
#include "scenes/puppet/table_shadow.h"

namespace quibbet::scenes {
namespace {

Object& AddModel(Object& parent, std::string name, std::string_view file) {
  Object& holder = parent.CreateChild(std::move(name));
  parent.engine().assets().Load<Model>(fmt::format("models/{}.glb", file))->Instantiate(holder);
  return holder;
}

// `skin` must already lie in 0 to kPuppetSkins - 1, as BuildPuppet ensures: `at` throws for
// anything else.
Puppet AddCharacter(Object& parent, int skin, PuppetRole role) {
  AssetLibrary& assets = parent.engine().assets();
  Object& root =
      AddModel(parent, "Puppet", fmt::format("characters/{}", kPuppetIds.at(static_cast<std::size_t>(skin))));

  Puppet puppet;
  puppet.root = root;
  puppet.headPivot = root.Require("HeadPivot");
  puppet.jaw = root.Require("Jaw");
  puppet.eye = root.Require("Eye");
  puppet.plate = root.Require("Plate");
  puppet.bodyMesh = root.Require("BodyMesh");
  puppet.torsoMesh = root.Require("TorsoMesh");
  puppet.handMesh = root.Require("HandMesh");
  puppet.headMesh = root.Require("HeadMesh");
  puppet.headwearMesh = puppet.headMesh->Require("HeadwearMesh");
  puppet.eyesMesh = root.Require("EyesMesh");
  puppet.neckStump = root.Require("NeckStumpMesh");
  puppet.wristStump = root.Require("WristStumpMesh");
  puppet.headJoint = root.Require("Head");
  puppet.leftHandJoint = root.Require("HandL");
  puppet.animator = root.Add<Animator>(BodyController(assets, role, skin));
  puppet.headAnimator = puppet.headPivot->Add<Animator>(HeadController(assets));

  puppet.neckStump->SetActive(false);
  puppet.wristStump->SetActive(false);
  puppet.headAnimator->SetEnabled(false);
  return puppet;
}

/// What every puppet at a table has.
OwnView& TakeSeat(const Puppet& puppet) {
  Object& root = *puppet.root;
  for (const char* knuckle : {"Middle1L", "Middle1R"}) {
    AddTableShadow(root, root.Require(knuckle), 0.22F);
  }
  root.Add<SteadyHead>(puppet);
  return root.Add<OwnView>(puppet);
}

void AddGun(Puppet& puppet, std::string_view socketName) {
  Object& socket = puppet.root->Require(socketName);
  puppet.gun = AddModel(socket, "Gun", "props/revolver");
  puppet.muzzle = socket.Require("Muzzle");
  // The muzzle moves out of the gun's tree to hang from the socket beside it, since anything left
  // under the gun would go inactive with it.
  puppet.muzzle->SetParent(&socket);
  AddTableShadow(*puppet.root, *puppet.gun, 0.26F, {0, 0.05F, 0.05F});
}

void AddCards(Puppet& puppet) {
  puppet.cardsParent = puppet.root->Require("CardsSocket").CreateChild("Cards");
  // Places run from -2 to 2 over the five cards, so the third stands upright in the middle.
  for (float place = -2; Handle<Object> & card : puppet.cards) {
    const Pose pose = PlaceInFan(place++);
    card = puppet.cardsParent->CreateChild("Card");
    card->SetLocalRotation(pose.rotation);
    card->SetLocalPosition(pose.position);
  }
}

void AddDice(Puppet& puppet) {
  constexpr float kHalfDie = 0.023F;
  struct Spot {
    float x;
    float z;
    float yaw;
  };
  // Three near the owner and two behind, all within the cup's mouth.
  constexpr Spot kSpots[] = {{0.056F, -0.012F, -14},
                             {0, -0.05F, 4},
                             {-0.056F, -0.013F, 17},
                             {0.028F, 0.047F, 9},
                             {-0.029F, 0.046F, -8}};

  puppet.diceParent = puppet.root->Require("DiceSocket").CreateChild("Dice");
  const auto model = puppet.root->engine().assets().Load<Model>("models/props/die.glb");
  // The place holds the spot's offset and yaw, so the die under it starts unturned and can be
  // rotated without losing either. The spots must not outnumber `puppet.dice`, or `at` throws.
  for (std::size_t index = 0; const Spot& spot : kSpots) {
    Object& place = puppet.diceParent->CreateChild("DiePlace");
    place.SetLocalPosition({spot.x, kHalfDie, spot.z});
    place.SetLocalEuler({0, spot.yaw, 0});
    Object& die = place.CreateChild("Die");
    model->Instantiate(die);
    puppet.dice.at(index++) = die;
  }
  AddTableShadow(*puppet.root, *puppet.diceParent, 0.22F);
}

void AddCupAndBottles(Puppet& puppet) {
  Object& root = *puppet.root;
  puppet.cup = AddModel(root.Require("CupSocket"), "Cup", "props/cup");
  AddTableShadow(root, *puppet.cup, 0.34F);
  // Token and model are siblings under the socket, so switching the token off leaves the model
  // drawn until LingeringBottle removes it. Socket names count from 1: bottles[0] belongs to
  // Bottle1Socket.
  for (int number = 1; Handle<Object> & token : puppet.bottles) {
    Object& socket = root.Require(fmt::format("Bottle{}Socket", number++));
    token = socket.CreateChild("Poison");
    Object& model = AddModel(socket, "Bottle", "props/bottle");
    model.Add<LingeringBottle>(*token);
    AddTableShadow(root, model, 0.16F);
  }
}

}  // namespace

// Each card lies over the one to its left, which leaves every top left corner clear.
Pose PlaceInFan(float place) {
  constexpr float kFanRadius = 0.33F;
  constexpr float kDegreesApart = 11;
  constexpr float kThickness = 0.0012F;
  // The card swings about a point kFanRadius below the middle card's centre. Place 1 turns -11
  // degrees about Z and lands near x 0.063, y -0.006, z 0.0012; place -1 mirrors x and z, and
  // place 0 gives no turn and no offset. The small step in z keeps overlapping cards out of one
  // plane.
  const Quat turn = FromEuler({0, 0, -place * kDegreesApart});
  return {turn * Vec3(0, kFanRadius, 0) + Vec3(0, -kFanRadius, place * kThickness), turn};
}

Puppet BuildPuppet(Object& parent, int skin, PuppetRole role) {
  Puppet puppet = AddCharacter(parent, skin >= 0 && skin < kPuppetSkins ? skin : 0, role);
  switch (role) {
    case PuppetRole::Display:
      break;
    case PuppetRole::Cards:
      TakeSeat(puppet);
      AddCards(puppet);
      AddGun(puppet, "GunSocket");
      puppet.cues = puppet.root->Add<PuppetCues>(*puppet.animator);
      break;
    case PuppetRole::Dice:
      AddDice(puppet);
      AddCupAndBottles(puppet);
      // The dice must exist before DiceVeil is built, because its constructor collects their
      // renderers once. TakeSeat runs as an argument, so the OwnView that the veil consults is
      // ready first.
      puppet.root->Add<DiceVeil>(puppet, TakeSeat(puppet));
      break;
    case PuppetRole::Roulette:
      TakeSeat(puppet);
      AddGun(puppet, "HeldGunSocket");
      puppet.gunAnimator = puppet.gun->Add<Animator>(GunController(parent.engine().assets()));
      break;
  }
  return puppet;
}

}  // namespace quibbet::scenes
