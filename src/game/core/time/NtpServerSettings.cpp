/*
 * Holds the default server table in a function-local static, built on the first call and returned
 * by const reference, so all callers read the same list and one that wants another order works on
 * a copy.
 */
#include "game/core/time/NtpServerSettings.h"

namespace NTP {

const std::vector<RegionURLs>& DefaultNtpServers() {
    // The order of the rows matters: moving a region changes which servers are tried first.
    static const std::vector<RegionURLs> servers = {
        {"DE", {"ptbtime1.ptb.de", "ptbtime2.ptb.de"}},
        {"KR", {"time.kriss.re.kr", "time2.kriss.re.kr"}},
        {"US",
         {"time.nist.gov", "time-a-g.nist.gov", "time-b-g.nist.gov", "time-c-g.nist.gov", "time-d-g.nist.gov",
          "time-a-wwv.nist.gov", "time-b-wwv.nist.gov", "time-c-wwv.nist.gov", "time-d-wwv.nist.gov"}},
        {"SG", {"0.sg.pool.ntp.org", "1.sg.pool.ntp.org", "2.sg.pool.ntp.org", "3.sg.pool.ntp.org"}},
        {"JP", {"ntp.nict.jp", "0.jp.pool.ntp.org", "1.jp.pool.ntp.org", "2.jp.pool.ntp.org"}},
        {"ID", {"0.id.pool.ntp.org"}},
        {"TW", {"time.stdtime.gov.tw"}},
        {"HK", {"stdtime.gov.hk"}},
        {"CN",
         {"ntp.ntsc.ac.cn", "cn.ntp.org.cn", "0.cn.pool.ntp.org", "1.cn.pool.ntp.org", "2.cn.pool.ntp.org",
          "3.cn.pool.ntp.org", "cn.pool.ntp.org"}},
    };
    return servers;
}

}  // namespace NTP
