# Takes JNI from the JDK that the compiler belongs to, wherever that is installed.
find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
get_filename_component(JAVA_HOME ${javac}/../.. ABSOLUTE)
find_package(JNI REQUIRED COMPONENTS JVM)
