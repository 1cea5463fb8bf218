package standin;

import android.app.Activity;
import android.content.Intent;
import quibbet.GameBridge;

/** A host that tells the game's object "Ear" of every call it gets, from a thread of its own. */
public class EchoActivity extends Activity {
  public static void install() {
    GameBridge.currentActivity = new EchoActivity();
  }

  public static void installDeaf() {
    GameBridge.currentActivity = new Activity();
  }

  public static void remove() {
    GameBridge.currentActivity = null;
  }

  public static void speak() {
    echo("unasked");
  }

  public void TrennicSendToAndroidWithItemInfo(int item) {
    if (item < 0) {
      throw new IllegalArgumentException("no such item");
    }
    echo("item " + item);
  }

  public void TrennicSendToAndroidWithStatisticInfo(int seconds, int digit) {
    echo("interval " + seconds + " " + digit);
  }

  @Override
  public void startActivity(Intent intent) {
    echo(intent.action() + " " + intent.data().text());
  }

  private static void echo(String text) {
    Thread thread = new Thread(() -> GameBridge.post("Ear", "Hear", text));
    thread.start();
    try {
      thread.join();
    } catch (InterruptedException e) {
      throw new IllegalStateException(e);
    }
  }
}
