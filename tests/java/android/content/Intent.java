package android.content;

import android.net.Uri;

/** Stands in for the system's class on a desktop JVM. */
public record Intent(String action, Uri data) {
  public static final String ACTION_VIEW = "view";
}
