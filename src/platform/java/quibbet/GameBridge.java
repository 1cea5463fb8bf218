package quibbet;

import android.app.Activity;
import java.nio.charset.StandardCharsets;

/** The Java end of the bridge between the game and the application that hosts it. */
public final class GameBridge {
  /** The activity that the game calls. The host keeps it up to date. */
  public static volatile Activity currentActivity;

  private static long game;

  private GameBridge() {}

  /**
   * Calls a method of one of the game's objects, both by name, at the start of the next frame. Safe from any
   * thread. While no game is running the call is dropped.
   */
  public static synchronized void post(String object, String method, String argument) {
    if (game != 0) {
      enqueue(game, utf8(object), utf8(method), utf8(argument));
    }
  }

  // Shares its lock with post, so that no call is still under way once the game has gone.
  private static synchronized void attach(long address) {
    game = address;
  }

  private static byte[] utf8(String text) {
    return text == null ? new byte[0] : text.getBytes(StandardCharsets.UTF_8);
  }

  private static native void enqueue(long game, byte[] object, byte[] method, byte[] argument);
}
