#pragma once

#include <string>
#include <vector>

#include "host/bus/script/ContractCatalog.h"

namespace dvn::bus {

// How the contract looks on the script tree: which interfaces an object of each kind serves,
// and the arguments' types there (an object id "t" is an object path "o").

// The interfaces served at an object of `kind` ("Page": org.drawvane.Page and its Shapes).
std::vector<const ContractInterface*> ServedInterfaces(const std::string& kind);
// The method `member` of `interface`, null when there is none or it is the peer's bookkeeping.
const ContractMethod* ServedMethod(const ContractInterface& interface, const std::string& member);
// The kind of object an annotation names on the tree: a selection is a list of shapes.
std::string ObjectKind(const std::string& annotation);
std::string ScriptType(const ContractArg& arg);
std::string ScriptSignature(const std::vector<ContractArg>& args);
// The introspection data of an object serving `interfaces`, with `children` below it.
std::string IntrospectionXml(const std::vector<const ContractInterface*>& interfaces,
                             const std::vector<std::string>& children);

}  // namespace dvn::bus
