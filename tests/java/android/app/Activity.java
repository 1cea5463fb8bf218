package android.app;

import android.content.Intent;

/** Stands in for the system's class on a desktop JVM. */
public class Activity {
  public void startActivity(Intent intent) {}
}
