#!/usr/bin/env bash
# How many compile jobs this machine can run at once: one a core, but no more than one per
# 3 GiB of memory, since the largest units (the reflection registrations, and every unit
# under the sanitizers) need close to that much each; more would let the kernel kill one.
cores=$(nproc)
mem_kb=$(awk '/^MemTotal:/ {print $2}' /proc/meminfo)
by_memory=$(( mem_kb / (3 * 1024 * 1024) ))
(( by_memory < 1 )) && by_memory=1
echo $(( cores < by_memory ? cores : by_memory ))
