# Writes a CIDL file of n modules (awk -v n=N -f generate.awk). Each module
# holds every kind of declaration the front end handles, so that the cost of
# each pass is measured over a realistic mix, and a composition, so that
# every generator has work. With -v compositions=0 the compositions are left
# out: the parse stays nearly the same and the generators have almost
# nothing to write.
BEGIN {
  if (n == "") n = 100
  if (compositions == "") compositions = 1
  print "// generated benchmark input"
  for (i = 0; i < n; i++) {
    m = "M" i
    print "module " m
    print "{"
    print "  typedef sequence<long> LongSeq;"
    print "  enum Colour { red, green, blue };"
    print "  struct Point { long x; long y; string label; LongSeq tags; };"
    print "  typedef sequence<Point> PointSeq;"
    print "  union Shape switch (long)"
    print "  {"
    print "    case 1: Point centre;"
    print "    case 2: PointSeq outline;"
    print "    default: Colour fill;"
    print "  };"
    print "  exception Failure { string reason; long code; };"
    print "  interface Base { readonly attribute string id; };"
    print "  interface Service : Base"
    print "  {"
    print "    attribute long level;"
    print "    readonly attribute PointSeq points;"
    print "    long compute (in long a, out string b, inout Point c) raises (Failure);"
    print "    oneway void notify (in Colour c);"
    print "    Shape shape (in Shape s);"
    print "  };"
    print "  eventtype Tick { public long stamp; private string note; };"
    print "  component Worker supports Base"
    print "  {"
    print "    provides Service facet;"
    print "    uses Service peer;"
    print "    uses multiple Service peers;"
    print "    emits Tick ticked;"
    print "    publishes Tick broadcast;"
    print "    consumes Tick heard;"
    print "    attribute long capacity;"
    print "  };"
    print "  home WorkerHome manages Worker"
    print "  {"
    print "    factory make (in long seed) raises (Failure);"
    print "    finder find (in string key);"
    print "  };"
    if (compositions) {
      print "  composition session WorkerImpl"
      print "  {"
      print "    home executor WorkerHomeExec"
      print "    {"
      print "      implements " m "::WorkerHome;"
      print "      manages WorkerExec;"
      print "    };"
      print "  };"
    }
    print "};"
    print ""
  }
}
