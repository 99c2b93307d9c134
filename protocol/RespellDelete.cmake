# gRPC's generator names a C++ method after each rpc, even after one called "delete". This respells
# those methods as "delete_" in the stubs of one schema. The method paths on the wire stay as they are.

foreach(file IN ITEMS "${STEM}.grpc.pb.h" "${STEM}.grpc.pb.cc")
    file(READ "${file}" code)
    string(REGEX REPLACE "([^A-Za-z0-9_])delete\\(" "\\1delete_(" code "${code}")
    file(WRITE "${file}" "${code}")
endforeach()
