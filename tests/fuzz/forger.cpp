/*
 * Builds network packets for fuzzing from the fuzz input and the objects now spawned in the
 * victim's world. A builder picks a target, begins a message in the shared draft, fills it with
 * values of the types that the target takes, and copies the draft out as a packet. Most values are
 * plausible, so that they get past the first checks, and a rare draw gives an extreme one.
 * Builders that need a target return an empty packet when there is none.
 */
#include "fuzz/forger.h"

#include <limits>

#include "game/session/records.h"
#include "game/session/scene_names.h"
#include "game/table/player_stats.h"

namespace fuzz {

using namespace quibbet;

// Looked up anew at each call, because an earlier packet may have added or removed objects. The
// pointers hold as long as the world keeps those objects.
std::vector<NetworkObject*> Forger::Spawned() const {
  std::vector<NetworkObject*> objects = victim_.world().FindAll<NetworkObject>();
  std::erase_if(objects, [](const NetworkObject* object) { return !object->spawned(); });
  return objects;
}

Bytes Forger::Packet() const {
  Bytes packet;
  draft_.AppendTo(packet);
  return packet;
}

// Chooses a value by its type, and calls itself for enums and for the elements of lists. The
// writer is passed by value, but its copies write into the same bytes, so nested calls append in
// order.
template <class T>
void Forger::Write(Writer out) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::same_as<T, bool>) {
    out.Write(input_.ConsumeBool());
  } else if constexpr (std::same_as<T, int>) {
    // The usual range covers small indices and the -1 just below them. The rare values go to the
    // limits of int, where arithmetic may overflow.
    out.Write(Rarely() ? input_.PickValueInArray({Limits::min(), Limits::max(), -1000, 100, 1 << 24})
                       : input_.ConsumeIntegralInRange(-1, 8));
  } else if constexpr (std::same_as<T, float>) {
    // Whole numbers from -4 to 120 divided by 4 give -1 to 30 in steps of a quarter.
    out.Write(Rarely() ? input_.PickValueInArray({Limits::quiet_NaN(), Limits::infinity(), Limits::lowest()})
                       : static_cast<float>(input_.ConsumeIntegralInRange(-4, 120)) / 4);
  } else if constexpr (std::same_as<T, std::string>) {
    out.Write(Rarely()
                  ? Pick<std::string>({"Slot1", "Manager", "<color=#FDE2AA>", "{", std::string(5000, 'W')})
                  : input_.ConsumeRandomLengthString(12));
  } else if constexpr (std::is_enum_v<T>) {
    // Written as a plain int, so the number may match none of the enum's values.
    Write<int>(out);
  } else if constexpr (std::same_as<T, Handle<Object>>) {
    const NetworkObject* object = Rarely() ? nullptr : Pick(Spawned());
    out.Write(Handle(object != nullptr ? &object->object() : nullptr));
  } else {
    const int length = Rarely() ? input_.ConsumeIntegralInRange(6, 24) : input_.ConsumeIntegralInRange(0, 5);
    // The length goes first and matches the elements written after it, so the list is well formed
    // and its contents reach the game's own code.
    out.Write(length);
    for (int i = 0; i < length; ++i) {
      Write<typename T::value_type>(out);
    }
  }
}

void Forger::WriteNoise(Writer out) {
  out.WriteBytes(input_.ConsumeBytes<std::uint8_t>(input_.ConsumeIntegralInRange(0, 15)));
}

// Tests whether the call, of any of the three kinds, takes exactly these argument types, and if so
// writes one value for each. The fold over the comma runs from left to right, which keeps the
// arguments in declared order. An empty list matches a call without arguments: nothing is written,
// yet the result is true.
template <class... Args>
bool Forger::WriteIfTakes([[maybe_unused]] Writer out, const CallBase& call) {
  const bool takes = dynamic_cast<const engine::ServerCall<Args...>*>(&call) != nullptr ||
                     dynamic_cast<const ObserversCall<Args...>*>(&call) != nullptr ||
                     dynamic_cast<const TargetCall<Args...>*>(&call) != nullptr;
  if (takes) {
    (Write<Args>(out), ...);
  }
  return takes;
}

// A call with a list of arguments that is not named here is only reached by luck.
void Forger::WriteArguments(Writer out, const CallBase& call) {
  // The chain stops at the first match, so one set of arguments is written at most. Noise is added
  // when no listed signature fits.
  if (!(WriteIfTakes<>(out, call) || WriteIfTakes<bool>(out, call) || WriteIfTakes<int>(out, call) ||
        WriteIfTakes<int, int>(out, call) || WriteIfTakes<int, int, int, int, int>(out, call) ||
        WriteIfTakes<std::string>(out, call) || WriteIfTakes<int, std::string>(out, call) ||
        WriteIfTakes<std::vector<int>>(out, call) ||
        WriteIfTakes<std::vector<int>, std::vector<float>>(out, call) ||
        WriteIfTakes<Handle<Object>>(out, call) || WriteIfTakes<Handle<Object>, bool>(out, call))) {
    WriteNoise(out);
  }
}

template <class T>
bool Forger::WriteIfHolds(Writer out, const SyncBase& variable) {
  const bool holds = dynamic_cast<const SyncVar<T>*>(&variable) != nullptr;
  if (holds) {
    Write<T>(out);
  }
  return holds;
}

void Forger::WriteValue(Writer out, const SyncBase& variable) {
  // A variable of a type not listed here is sent with its present value, which keeps the message
  // readable.
  if (!(WriteIfHolds<bool>(out, variable) || WriteIfHolds<int>(out, variable) ||
        WriteIfHolds<float>(out, variable) || WriteIfHolds<std::string>(out, variable) ||
        WriteIfHolds<GameMode>(out, variable) || WriteIfHolds<std::vector<int>>(out, variable))) {
    variable.Write(out);
  }
}

// Gathers the callable members of all spawned objects before picking one, so an object with many
// calls is drawn more often. The loops end at the first index or number for which the object finds
// nothing.
Bytes Forger::Call(bool toServer) {
  const Connection own = NetworkManager::Instance()->localConnection();
  std::vector<const CallBase*> calls;
  for (const NetworkObject* object : Spawned()) {
    // Calls to the server are forged just for objects that another connection owns. Those without
    // an owner, or owned by the local connection, are passed over.
    if (toServer && (!object->role().owner || object->role().owner == own)) {
      continue;
    }
    for (int index = 0; object->FindBehaviour(index) != nullptr; ++index) {
      for (int number = 0; const CallBase* call = object->FindCall(index, number); ++number) {
        // For the server this keeps the server calls, and for a client it keeps all other kinds.
        if ((call->kind() == CallKind::Server) == toServer) {
          calls.push_back(call);
        }
      }
    }
  }
  const CallBase* call = Pick(calls);
  if (call == nullptr) {
    return {};
  }
  WriteArguments(draft_.Begin(Message::Call, MemberAddress::Of(call->behaviour(), call->number())), *call);
  return Packet();
}

Bytes Forger::ServerCall() {
  return Call(true);
}

Bytes Forger::ClientCall() {
  return Call(false);
}

Bytes Forger::Variable() {
  std::vector<std::pair<const SyncBase*, int>> variables;
  for (const NetworkObject* object : Spawned()) {
    for (int index = 0; object->FindBehaviour(index) != nullptr; ++index) {
      for (int number = 0; const SyncBase* variable = object->FindVariable(index, number); ++number) {
        // The number is stored beside the variable because the member's address needs it later.
        variables.emplace_back(variable, number);
      }
    }
  }
  const auto [variable, number] = Pick(variables);
  if (variable == nullptr) {
    return {};
  }
  WriteValue(draft_.Begin(Message::Variable, MemberAddress::Of(variable->behaviour(), number)), *variable);
  return Packet();
}

Bytes Forger::Despawn() {
  const NetworkObject* object = Pick(Spawned());
  // With nothing spawned the message still goes out, naming no object.
  draft_.Begin(Message::Despawn, object != nullptr ? object->id() : ObjectId::None);
  return Packet();
}

// Copies an object that is already spawned, so that the origin, the place and the list of
// variables fit together, and changes the id and some of the values.
Bytes Forger::Spawn() {
  const NetworkObject* model = Pick(Spawned());
  if (model == nullptr) {
    return {};
  }
  // A scene change in front of the spawn lands the object where it does not belong.
  Bytes packet = Rarely() ? Scene() : Bytes();
  // One byte keeps the ids small, so the new one may collide with an id already in use.
  const auto id = static_cast<ObjectId>(input_.ConsumeIntegral<std::uint8_t>());
  Writer out = draft_.Begin(Message::Spawn, id, input_.ConsumeIntegralInRange(-1, 2), model->origin);
  // An object without a template is identified by its index in the scene, and one made from a
  // template is sent with its pose. The variables follow in the object's own order, since nothing
  // in the message names them.
  model->origin == TemplateId::None ? out.Write(model->sceneIndex) : out.Write(model->object().worldPose());
  model->ForEachVariable(
      [&](const SyncBase& variable) { Rarely() ? WriteValue(out, variable) : variable.Write(out); });
  // Appended after the optional scene change, which Scene has already copied out of the draft that
  // both of them use.
  draft_.AppendTo(packet);
  return packet;
}

Bytes Forger::Scene() {
  draft_.Begin(Message::Scene,
               std::string(input_.PickValueInArray({kIntroScene, kMenuScene, kLobbyScene, kTableScene})));
  return Packet();
}

Bytes Forger::Noise() {
  // The kind is drawn from -1 to 10, so it need not be one that the receiver knows.
  WriteNoise(draft_.Begin(static_cast<Message>(input_.ConsumeIntegralInRange(-1, 10))));
  Bytes packet = Packet();
  if (Rarely()) {
    packet.front() = input_.ConsumeIntegral<std::uint8_t>();  // its length
  }
  return packet;
}

}  // namespace fuzz
