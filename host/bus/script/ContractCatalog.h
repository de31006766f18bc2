#pragma once

#include <QByteArray>
#include <string>
#include <string_view>
#include <vector>

namespace dvn::bus {

// The bus contract as read from its XML files at run time: what the script tree serves and how
// it turns object ids into object paths.
struct ContractArg {
  std::string name;
  std::string type;    // as on the peer connection: an object is its id, "t"
  std::string object;  // the kind of object an id names ("Shape"), empty for plain values
};

struct ContractMethod {
  std::string name;
  std::vector<ContractArg> in;  // without the object's own id
  std::vector<ContractArg> out;
};

struct ContractInterface {
  std::string name;
  std::string peerPath;  // where the peer connection serves it
  bool hasSelf = false;  // whether every call names its object by a leading id
  std::vector<ContractMethod> methods;

  const ContractMethod* find(std::string_view member) const;
};

class ContractCatalog {
 public:
  // The interfaces of the contract files built into the program.
  static const ContractCatalog& BuiltIn();
  // Reads one contract file's text; interfaces that fail to parse are left out.
  void read(const QByteArray& xml);

  const ContractInterface* find(std::string_view name) const;

 private:
  std::vector<ContractInterface> m_interfaces;
};

}  // namespace dvn::bus
