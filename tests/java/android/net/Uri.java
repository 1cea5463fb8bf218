package android.net;

/** Stands in for the system's class on a desktop JVM. */
public record Uri(String text) {
  public static Uri parse(String text) {
    return new Uri(text);
  }
}
