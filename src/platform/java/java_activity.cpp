/*
 * Carries calls both ways between the game and Java over JNI. Java's calls enter through Enqueue,
 * which posts them to the host whose address Attach handed to the bridge class. The game's calls
 * go through WithActivity, which finds the current activity, runs the work on it and logs a
 * failure. JavaScope underlies both directions' setup: it turns Java exceptions into C++ ones and
 * frees local references.
 */
#include "platform/java/java_activity.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace platform {
namespace {

// Its members are looked up by name and signature at run time, so renaming enqueue, attach or
// currentActivity in Java breaks nothing until the lookup fails here.
constexpr const char* kBridgeClass = "quibbet/GameBridge";

// A stretch of calls into Java. Each throws std::runtime_error for a Java exception, and all the references
// that they return are released at its end: the game's thread never returns to the JVM, which would do so.
class JavaScope {
 public:
  explicit JavaScope(JNIEnv& java) : java_(java) {
    constexpr int kMostReferences = 32;
    java_.PushLocalFrame(kMostReferences);
    // A failed push leaves an exception pending. Throwing from the constructor also means that the
    // destructor does not pop a frame that was never pushed.
    Check();
  }
  JavaScope(const JavaScope&) = delete;
  JavaScope& operator=(const JavaScope&) = delete;
  // No reference is carried out of the frame, so an object obtained within a scope must not be
  // used after it.
  ~JavaScope() { java_.PopLocalFrame(nullptr); }

  void Check() {
    if (const jthrowable thrown = java_.ExceptionOccurred()) {
      // Must come before Describe, which calls into Java again: JNI forbids most calls while an
      // exception is pending.
      java_.ExceptionClear();
      throw std::runtime_error(Describe(thrown));
    }
  }
  // The argument is evaluated first, so wrapping a JNI call checks it straight after it returns.
  // In nested calls a failed lookup throws before its null result is used.
  template <class T>
  T Checked(T result) {
    Check();
    return result;
  }

  jclass Class(const char* name) { return Checked(java_.FindClass(name)); }
  jmethodID Method(jobject object, const char* name, const char* signature) {
    // Searches the object's actual class, so methods that only the game's own activity declares
    // are found too.
    return Checked(java_.GetMethodID(java_.GetObjectClass(object), name, signature));
  }
  jmethodID StaticMethod(jclass type, const char* name, const char* signature) {
    return Checked(java_.GetStaticMethodID(type, name, signature));
  }
  jobject StaticField(jclass type, const char* name, const char* signature) {
    return java_.GetStaticObjectField(type, Checked(java_.GetStaticFieldID(type, name, signature)));
  }
  jobject New(jclass type, const char* signature, auto... arguments) {
    // JNI's name for a constructor is "<init>", and its signature always returns V.
    return Checked(
        java_.NewObject(type, Checked(java_.GetMethodID(type, "<init>", signature)), arguments...));
  }

  // By way of its bytes, since JNI's own conversion takes only a dialect of UTF-8.
  jobject Text(std::string_view text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = Checked(java_.NewByteArray(size));
    java_.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jstring encoding = Checked(java_.NewStringUTF("UTF-8"));
    return New(Class("java/lang/String"), "([BLjava/lang/String;)V", bytes, encoding);
  }

 private:
  std::string Describe(jthrowable thrown) {
    const jmethodID toString = Method(thrown, "toString", "()Ljava/lang/String;");
    const auto text = static_cast<jstring>(Checked(java_.CallObjectMethod(thrown, toString)));
    // The two lengths differ: the buffer is sized in bytes, but the region is counted in UTF-16
    // units. One "é" is one unit and two bytes.
    std::string description(text != nullptr ? java_.GetStringUTFLength(text) : 0, '\0');
    if (!description.empty()) {
      java_.GetStringUTFRegion(text, 0, java_.GetStringLength(text), description.data());
    }
    return description;
  }

  JNIEnv& java_;
};

std::string BytesOf(JNIEnv& java, jbyteArray array) {
  // Copies the array, zeros included, so the result does not depend on the Java object.
  std::string bytes(java.GetArrayLength(array), '\0');
  java.GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
  return bytes;
}

void JNICALL Enqueue(JNIEnv* java, jclass, jlong host, jbyteArray object, jbyteArray method,
                     jbyteArray argument) {
  // The number must be one that attach passed on, with its host still alive; zero stands for no
  // host and must not arrive here.
  reinterpret_cast<engine::Host*>(host)->Post(BytesOf(*java, object), BytesOf(*java, method),
                                              BytesOf(*java, argument));
}

// Directs Java's calls to that host, or to none.
void Attach(JNIEnv& java, engine::Host* host) {
  JavaScope scope(java);
  const jclass bridge = scope.Class(kBridgeClass);
  // Arrays, since JNI headers may declare these fields as pointers to non-const char. The
  // signature reads: a long and three byte arrays, returning nothing.
  char name[] = "enqueue";
  char signature[] = "(J[B[B[B)V";
  const JNINativeMethod enqueue{name, signature, reinterpret_cast<void*>(&Enqueue)};
  // Registered before attach, so that enqueue is ready once Java learns of the host.
  scope.Checked(java.RegisterNatives(bridge, &enqueue, 1));
  java.CallStaticVoidMethod(bridge, scope.StaticMethod(bridge, "attach", "(J)V"),
                            reinterpret_cast<jlong>(host));
  scope.Check();
}

}  // namespace

JavaActivity::JavaActivity(JNIEnv& java, engine::Host& host) : java_(java), host_(host) {
  // May throw, so the host is given its pointer only afterwards and never keeps one to an object
  // that failed to be built.
  Attach(java_, &host_);
  host_.activity = this;
}

JavaActivity::~JavaActivity() {
  host_.activity = nullptr;
  Attach(java_, nullptr);
}

void JavaActivity::Call(const std::string& method, std::span<const int> arguments) {
  WithActivity(method, [&](jobject activity) {
    // An inner frame of its own. The activity belongs to the frame of WithActivity and outlives
    // it.
    JavaScope scope(java_);
    std::vector<jvalue> values;
    for (const int argument : arguments) {
      values.push_back({.i = argument});
    }
    // Two arguments give "(II)V" and none "()V". The Java method must therefore take primitive
    // ints and return void.
    const std::string signature = fmt::format("({})V", std::string(arguments.size(), 'I'));
    java_.CallVoidMethodA(activity, scope.Method(activity, method.c_str(), signature.c_str()), values.data());
    scope.Check();
  });
}

void JavaActivity::View(const std::string& url) {
  WithActivity("startActivity", [&](jobject activity) {
    JavaScope scope(java_);
    const jclass uriClass = scope.Class("android/net/Uri");
    const jmethodID parse = scope.StaticMethod(uriClass, "parse", "(Ljava/lang/String;)Landroid/net/Uri;");
    // The address passes through Text, so characters beyond ASCII reach Java intact.
    const jobject uri = scope.Checked(java_.CallStaticObjectMethod(uriClass, parse, scope.Text(url)));

    const jclass intentClass = scope.Class("android/content/Intent");
    const jobject action = scope.StaticField(intentClass, "ACTION_VIEW", "Ljava/lang/String;");
    const jobject intent = scope.New(intentClass, "(Ljava/lang/String;Landroid/net/Uri;)V", action, uri);
    java_.CallVoidMethod(activity, scope.Method(activity, "startActivity", "(Landroid/content/Intent;)V"),
                         intent);
    // Reports, among others, the exception that Android throws when no app can open the address.
    scope.Check();
  });
}

// The activity is looked up anew for every call, because the system replaces it as it sees fit.
void JavaActivity::WithActivity(std::string_view purpose, const std::function<void(jobject)>& work) {
  // The scope ends before the handler runs, so references are released on failure as well.
  try {
    JavaScope scope(java_);
    const jobject activity =
        scope.StaticField(scope.Class(kBridgeClass), "currentActivity", "Landroid/app/Activity;");
    // A null field is no Java exception, so it is thrown by hand to be logged like the rest.
    if (activity == nullptr) {
      throw std::runtime_error("there is no current activity");
    }
    work(activity);
  } catch (const std::runtime_error& error) {
    engine::LogError("The host's {} failed: {}", purpose, error.what());
  }
}

}  // namespace platform
